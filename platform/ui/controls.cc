#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "platform/ui/qt_text.h"

namespace svl {
namespace {

// Controls of a frame window sit in its content area.
QWidget* ContentOf(Window* parent) {
    QWidget* widget = parent->GetWidget();
    if (auto* main = qobject_cast<QMainWindow*>(widget)) {
        if (main->centralWidget() == nullptr)
            main->setCentralWidget(new QWidget(main));
        return main->centralWidget();
    }
    return widget;
}

} // namespace

PushButton::PushButton(Window* parent, ResId id) : Window(new QPushButton(ContentOf(parent)), id) {
    QObject::connect(static_cast<QPushButton*>(GetWidget()), &QPushButton::clicked, [this] {
        if (click_)
            click_(this);
    });
    if (const WindowResource* resource = GetResMgr().FindWindow(id)) {
        static_cast<QPushButton*>(GetWidget())->setText(ToQString(resource->title));
    }
}

void PushButton::SetClickHdl(const Link& handler) {
    click_ = handler;
}

Edit::Edit(Window* parent, ResId id) : Window(new QLineEdit(ContentOf(parent)), id) {}

void Edit::SetEditText(const String& text) {
    if (auto* field = static_cast<QLineEdit*>(GetWidget()))
        field->setText(ToQString(text));
}

String Edit::GetEditText() const {
    const auto* field = static_cast<const QLineEdit*>(GetWidget());
    return field == nullptr ? String() : FromQString(field->text());
}

} // namespace svl
