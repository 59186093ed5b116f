// Driving the real dialogs in tests: modal loops run for real, and every wait
// is bounded, so a failing test fails instead of hanging.
#pragma once

#include <QString>
#include <QWidget>
#include <Qt>

#include <functional>

#include "platform/framework/dialog.h"
#include "tests/app/driver.h"

// Runs dialog.DoModal(); script runs inside its modal loop once the window is
// active. Whatever the script leaves open is closed afterwards, the dialog
// itself with kLeftOpen. Returns DoModal's result.
using driver::kLeftOpen;
INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& script);

// Runs trigger; when a new modal window (dialog or message box) opens while it
// runs, calls react with it and closes it if react did not. Returns whether one
// opened.
bool OnNextModal(const std::function<void()>& trigger,
                 const std::function<void(QWidget& modal)>& react);
// The same for a popup menu.
bool OnNextPopup(const std::function<void()>& trigger,
                 const std::function<void(QWidget& popup)>& react);
// Closes modal windows and popups opened above base, innermost first, each a
// failure of the test.
void CloseAbove(QWidget* base);

// Keys and text as a person gives them, to the widget with the focus.
QWidget* FocusWidget();
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(const QString& text);
// An input method's commit, as Chinese is typed.
void Commit(QWidget& widget, const QString& text);
