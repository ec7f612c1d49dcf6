/*
 * Gathers a file dialog's settings and builds the toolkit's dialog from them only when Execute
 * runs, so the setters must be called before it. An accepted run writes the chosen path and filter
 * back into the same state, where the getters and a later Execute find them. A cancelled run
 * leaves that state as it was.
 */
#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/system_name.h"
#include "platform/ui/file_dialog_filters.h"
#include "platform/ui/front_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"
#include "platform/ui/window_owner.h"

namespace svl {
namespace {

// A name of the engine as the toolkit's path, and back.
QString ToQPath(const String& path) {
    // The engine's name is first turned into the system's form, whose bytes are then read as
    // UTF-8.
    const std::string name = platform::SystemName(path.Bytes());
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

String FromQPath(const QString& path) {
    return String(platform::EngineName(path.toUtf8().toStdString()));
}

} // namespace

// Text stays in the engine's form here; Execute converts it on the way in and out.
struct FileDialog::State {
    Window* parent = nullptr;
    std::int32_t bits = 0;
    String title;
    String path;
    // Pairs of name and mask. Their order matters: the index Execute gets from ChosenFilter is
    // used to look up this vector.
    std::vector<std::pair<String, String>> filters;
    String current_filter;
    String extension;
};

FileDialog::FileDialog(Window* parent, std::int32_t bits) : state_(std::make_unique<State>()) {
    state_->parent = parent;
    state_->bits = bits;
}

FileDialog::~FileDialog() = default;

void FileDialog::SetText(const String& title) {
    state_->title = title;
}

String FileDialog::GetText() const {
    return state_->title;
}

void FileDialog::SetPath(const String& path) {
    state_->path = path;
}

String FileDialog::GetPath() const {
    return state_->path;
}

void FileDialog::AddFilter(const String& name, const String& mask) {
    state_->filters.emplace_back(name, mask);
}

void FileDialog::SetCurFilter(const String& name) {
    state_->current_filter = name;
}

String FileDialog::GetCurFilter() const {
    return state_->current_filter;
}

void FileDialog::SetDefaultExt(const String& extension) {
    state_->extension = extension;
}

String FileDialog::GetDefaultExt() const {
    return state_->extension;
}

std::int32_t FileDialog::Execute() {
    QFileDialog dialog(OwnerWidget(state_->parent), ToQString(state_->title));
    dialog.setObjectName(QStringLiteral("svlFileDialog"));
    // The toolkit's own dialog, the same on every desktop and offscreen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The toolkit reads a filter's masks from its last parentheses; the
    // name is shown as it stands.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Only the save bit is tested, so bits without it give an open dialog.
    const bool saving = (state_->bits & kWbSaveAs) != 0;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    QStringList names;
    QString chosen;
    for (const auto& [name, mask] : state_->filters) {
        QString masks = ToQString(mask);
        // The toolkit separates masks by blanks: the name "Text" with "*.MTP;*.TXT" becomes "Text
        // (*.MTP *.TXT)".
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << ToQString(name) + QStringLiteral(" (") + masks + QLatin1Char(')');
        names << ToQString(name);
        // If several filters share the name, the last one wins; if none has it, nothing is
        // selected explicitly.
        if (name == state_->current_filter)
            chosen = filters.back();
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (!chosen.isEmpty())
            dialog.selectNameFilter(chosen);
    }
    SetFilterNames(dialog, names);
    if (!state_->extension.IsEmpty())
        dialog.setDefaultSuffix(ToQString(state_->extension));
    if (!state_->path.IsEmpty()) {
        const QString path = ToQPath(state_->path);
        // An existing directory is opened as it is. Other paths, a file not yet there included,
        // are taken as a directory plus a proposed name.
        if (QFileInfo(path).isDir()) {
            dialog.setDirectory(path);
        } else {
            dialog.selectFile(path);
        }
    }
    if (ExecInFront(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    state_->path = FromQPath(dialog.selectedFiles().front());
    const qsizetype filter = ChosenFilter(dialog);
    // One toolkit filter was added for each pair, so the index fits both lists. With -1 the
    // earlier filter name stays.
    if (filter >= 0)
        state_->current_filter = state_->filters[static_cast<std::size_t>(filter)].first;
    return 1;
}

} // namespace svl
