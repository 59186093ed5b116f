// The application's objects as the Win32 tests reach them. The tests drive the
// dialogs through the system's windows, so they see <windows.h>, which no file
// that sees the framework may; this header stands between the two with the
// neutral types alone, and only its source file sees the framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/backend_interface/neutral_types.h"

class CConverterDlg;

// The main dialog object, and the members of it the tests read and write.
class ConverterDialogUnderTest {
  public:
    ConverterDialogUnderTest();
    ~ConverterDialogUnderTest();
    ConverterDialogUnderTest(const ConverterDialogUnderTest&) = delete;
    ConverterDialogUnderTest& operator=(const ConverterDialogUnderTest&) = delete;

    // Runs it modal as the application's main window, as the program does, and
    // answers DoModal's result.
    std::intptr_t RunAsMainWindow();

    // m_hWnd.
    ws::Window* Window() const;

    bool UpdateData(bool saveAndValidate);
    std::size_t EncodedLength() const;

  private:
    std::unique_ptr<CConverterDlg> m_dialog;
};
