// The main dialog run as the program runs it (the application's main window),
// with the hands of a person, on whichever window system the build has.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/converter_app.h"
#include "app/converter_dialog.h"
#include "tests/app/driver.h"

// Runs dialog.DoModal(); script runs inside its modal loop once the window is
// active. Whatever the script leaves open is closed afterwards, the dialog
// itself with driver::kLeftOpen. Returns DoModal's result.
INT_PTR RunDialog(CDialog& dialog, const std::function<void(driver::Shown& window)>& script);

// The caption every message box has: the test program's own name.
std::string AppName();
// The help file F1 asks for: the program's own path with the extension .HLP.
std::string HelpFile();

class MainDialogTest : public testing::Test {
  protected:
    INT_PTR Run(const std::function<void(driver::Shown& window)>& script) {
        theApp.m_pMainWnd = &m_dialog;
        return RunDialog(m_dialog, [&](driver::Shown& window) {
            m_window = &window;
            script(window);
        });
    }

    // Empties the field and enters text into it, as an input method commits it.
    void Fill(int id, std::string_view text) {
        driver::Focus(*m_window, id);
        driver::Press(driver::Key::A, driver::kControl);
        driver::Press(driver::Key::Backspace);
        if (!text.empty()) {
            driver::Commit(text);
        }
    }
    std::string Text(int id) { return driver::ItemText(*m_window, id); }
    bool IsChecked(int id) { return driver::IsChecked(*m_window, id); }
    void Click(int id) { driver::Click(*m_window, id); }

    static std::string Bytes(const CString& text) { return std::string(text.View()); }
    static std::string Repeated(std::string_view text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i) {
            result += text;
        }
        return result;
    }

    CConverterDlg m_dialog;
    driver::Shown* m_window = nullptr;
};
