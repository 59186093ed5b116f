#include "tests/win32/app_under_test.h"

#include "app/converter_dialog.h"

ConverterDialogUnderTest::ConverterDialogUnderTest()
    : m_dialog(std::make_unique<CConverterDlg>()) {}

ConverterDialogUnderTest::~ConverterDialogUnderTest() = default;

std::intptr_t ConverterDialogUnderTest::RunAsMainWindow() {
    AfxGetApp()->m_pMainWnd = m_dialog.get();
    const INT_PTR result = m_dialog->DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
    return result;
}

ws::Window* ConverterDialogUnderTest::Window() const {
    return m_dialog->m_hWnd;
}

bool ConverterDialogUnderTest::UpdateData(bool saveAndValidate) {
    return m_dialog->UpdateData(saveAndValidate ? TRUE : FALSE) != FALSE;
}

std::size_t ConverterDialogUnderTest::EncodedLength() const {
    return static_cast<std::size_t>(m_dialog->m_strEncoded.GetLength());
}
