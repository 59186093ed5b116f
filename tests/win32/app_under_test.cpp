#include "tests/win32/app_under_test.h"

#include <string>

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

ws::Window* ConverterDialogUnderTest::DirectionButtonWindow() const {
    return m_dialog->m_btnDirection.m_hWnd;
}

int ConverterDialogUnderTest::DirectionButtonCheck() const {
    return m_dialog->m_btnDirection.GetCheck();
}

bool ConverterDialogUnderTest::UpdateData(bool saveAndValidate) {
    return m_dialog->UpdateData(saveAndValidate ? TRUE : FALSE) != FALSE;
}

std::size_t ConverterDialogUnderTest::SourceLength() const {
    return static_cast<std::size_t>(m_dialog->m_strSource.GetLength());
}

std::size_t ConverterDialogUnderTest::EncodedLength() const {
    return static_cast<std::size_t>(m_dialog->m_strEncoded.GetLength());
}

void ConverterDialogUnderTest::SetEncoded(std::string_view bytes) {
    const std::string text(bytes);
    m_dialog->m_strEncoded = CString(text.c_str(), static_cast<int>(text.size()));
}

void ObserveHelpRequests(HelpRequestRecorder observer) {
    SetHelpRequestObserver(observer);
}
