// The application: it runs the main dialog and ends when the dialog closes.
#pragma once

#include "platform/framework/framework.h"

class CConverterApp : public CWinApp {
  public:
    CConverterApp() = default;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CConverterApp theApp;
