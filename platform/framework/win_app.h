// CWinApp: the one application object, its start-up and its help.
#pragma once

#include <string>

#include "platform/framework/message_map.h"
#include "platform/vocabulary/win_types.h"

class CWnd;

class CWinApp : public CCmdTarget {
  public:
    // There is exactly one, a static object; it registers itself here.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    // The executable's file name without directory and extension, as byte
    // text; the caption of every message box.
    LPCTSTR m_pszAppName = nullptr;
    // The executable's path with ".HLP" for its extension, in the file
    // system's encoding.
    LPCTSTR m_pszHelpFilePath = nullptr;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    HICON LoadIcon(UINT nIDResource) const;
    // The three-dimensional look is the only look here.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // Asks the help engine for this context of the application's help file.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Called by the start-up code once the executable's path is known.
    void SetModuleNames(const std::string& executablePath);

  protected:
    // ID_HELP: help for the dialog that holds the focus.
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

  private:
    std::string m_appName;
    std::string m_helpFilePath;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's name as byte text: the caption of every message box.
LPCTSTR AfxGetAppName();

// Hosting of ActiveX controls is accepted and has no further effect here.
void AfxEnableControlContainer();

// Observation point for tests: sees every request for the help engine, before
// the engine answers. nullptr removes it.
using HelpRequestObserver = void (*)(const char* helpFile, UINT command, DWORD_PTR data);
void SetHelpRequestObserver(HelpRequestObserver observer);
