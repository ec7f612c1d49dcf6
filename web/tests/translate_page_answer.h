#pragma once

class QWidget;

// For the test programs that drive the web core's dialogs as a user would:
// when `window` is the dialog "Traducir página", chooses English to Spanish
// and presses "&Traducir"; answers whether it did.
bool AnswerTranslatePageDialog(QWidget& window);
