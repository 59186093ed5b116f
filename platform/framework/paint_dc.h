// Device contexts: CPaintDC opens painting on a window and ends it when it goes.
#pragma once

#include "platform/vocabulary/win_types.h"

class CWnd;

class CDC {
  public:
    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);
};

class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

  private:
    HWND m_hWnd;
};
