// The byte-limited edit field, driven through a real EDIT control the way the
// window system drives it: typed characters, input-method text, the clipboard
// and the program's own messages. Both edit controls are tried: user32's, and
// Common Controls 6's, which the program's manifest asks for and which takes an
// input method's result itself instead of as WM_IME_CHAR.
#include "platform/win32/byte_limit_edit.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <imm.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

int g_maxTextNotices = 0;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_MAXTEXT) {
        ++g_maxTextNotices;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* ParentClass() {
    static const ATOM atom = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = ParentProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ByteLimitEditTestParent";
        return RegisterClassW(&windowClass);
    }();
    return atom != 0 ? L"ByteLimitEditTestParent" : nullptr;
}

// A control that puts an input method's result in itself when told of it, as Windows'
// controls do, instead of leaving it to come as WM_IME_CHAR. It stands beneath the
// field's subclass, so it sees the result only if the field passes it on; the result is
// the one the test's input method commits.
WNDPROC g_editProc = nullptr;
std::wstring g_committing;

LRESULT CALLBACK ResultTakingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_IME_COMPOSITION && (lParam & GCS_RESULTSTR) != 0) {
        CallWindowProcW(g_editProc, edit, EM_REPLACESEL, TRUE,
                        reinterpret_cast<LPARAM>(g_committing.c_str()));
        return 0;
    }
    return CallWindowProcW(g_editProc, edit, message, wParam, lParam);
}

// Common Controls 6 for the windows made while it is active.
class CommonControls6 {
  public:
    CommonControls6() {
        wchar_t folder[MAX_PATH] = {};
        if (GetTempPathW(MAX_PATH, folder) == 0 ||
            GetTempFileNameW(folder, L"ble", 0, m_manifest) == 0) {
            return;
        }
        static constexpr char kManifest[] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
            "<dependency><dependentAssembly><assemblyIdentity type=\"win32\" "
            "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
            "processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
            "</dependentAssembly></dependency></assembly>";
        HANDLE file = CreateFileW(m_manifest, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return;
        }
        DWORD written = 0;
        const BOOL wrote = WriteFile(file, kManifest, sizeof kManifest - 1, &written, nullptr);
        CloseHandle(file);
        if (!wrote) {
            return;
        }
        ACTCTXW context = {};
        context.cbSize = sizeof context;
        context.lpSource = m_manifest;
        m_context = CreateActCtxW(&context);
        if (m_context != INVALID_HANDLE_VALUE && !ActivateActCtx(m_context, &m_cookie)) {
            ReleaseActCtx(m_context);
            m_context = INVALID_HANDLE_VALUE;
        }
    }
    ~CommonControls6() {
        if (m_context != INVALID_HANDLE_VALUE) {
            DeactivateActCtx(0, m_cookie);
            ReleaseActCtx(m_context);
        }
        if (m_manifest[0] != L'\0') {
            DeleteFileW(m_manifest);
        }
    }
    CommonControls6(const CommonControls6&) = delete;
    CommonControls6& operator=(const CommonControls6&) = delete;

    bool Active() const { return m_context != INVALID_HANDLE_VALUE; }

  private:
    wchar_t m_manifest[MAX_PATH] = {};
    HANDLE m_context = INVALID_HANDLE_VALUE;
    ULONG_PTR m_cookie = 0;
};

std::wstring Repeat(std::wstring_view text, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// For failure messages: the field's text as GBK bytes would read in UTF-8.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
    return out;
}

// The parameter: whether the control is Common Controls 6's.
class ByteLimitEditTest : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        g_maxTextNotices = 0;
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        m_parent = CreateWindowExW(0, ParentClass(), L"byte limit", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                   100, nullptr, nullptr, instance, nullptr);
        if (m_parent == nullptr) {
            GTEST_SKIP() << "no window can be made (error " << GetLastError()
                         << "): Wine needs an X display for windows and the clipboard";
        }
        if (GetParam()) {
            const CommonControls6 controls;
            ASSERT_TRUE(controls.Active()) << "error " << GetLastError();
            CreateEdit();
            if (HasFatalFailure()) {
                return;
            }
            // Only Common Controls 6's control has a cue banner.
            const wchar_t* banner = L"cue";
            ASSERT_TRUE(
                SendMessageW(m_edit, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(banner)));
        } else {
            CreateEdit();
            if (HasFatalFailure()) {
                return;
            }
        }
        SubclassByteLimitEdit(m_edit);
    }

    void CreateEdit() {
        m_edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 300,
                                 24, m_parent, reinterpret_cast<HMENU>(101),
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_edit, nullptr);
    }

    void TearDown() override {
        if (m_parent != nullptr) {
            DestroyWindow(m_parent);
        }
    }

    void Limit(std::size_t bytes) { SendMessageW(m_edit, EM_LIMITTEXT, bytes, 0); }

    void SetText(const std::wstring& text) {
        SendMessageW(m_edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    std::wstring Text() const {
        wchar_t buffer[512] = {};
        const int length = GetWindowTextW(m_edit, buffer, 512);
        return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
    }

    // start -1 puts the caret at the end.
    void Select(int start, int end) {
        if (start < 0) {
            start = end = GetWindowTextLengthW(m_edit);
        }
        SendMessageW(m_edit, EM_SETSEL, static_cast<WPARAM>(start), end);
    }

    void Send(UINT message, std::wstring_view units) {
        for (const wchar_t unit : units) {
            SendMessageW(m_edit, message, unit, 1);
        }
    }

    bool SetClipboard(const std::wstring& text) {
        if (!OpenClipboard(m_parent)) {
            return false;
        }
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
        bool set = false;
        if (data != nullptr) {
            if (auto* units = static_cast<wchar_t*>(GlobalLock(data)); units != nullptr) {
                std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
                GlobalUnlock(data);
                set = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
            }
            if (!set) {
                GlobalFree(data);
            }
        }
        CloseClipboard();
        return set;
    }

    // The input method composes the text and commits it as one result.
    void Commit(std::size_t limit, const std::wstring& before, const std::wstring& result);

    HWND m_parent = nullptr;
    HWND m_edit = nullptr;
};

struct EditCase {
    const char* name;
    std::size_t limit;
    std::wstring before;  // set by the program
    int selectStart;      // -1: the caret at the end
    int selectEnd;
    UINT message;  // WM_CHAR or WM_IME_CHAR unit by unit, or one EM_REPLACESEL
    std::wstring input;
    std::wstring after;
    bool full;  // the limit cut the edit short
};

TEST_P(ByteLimitEditTest, UserEditsStopAtTheLimitInGbkBytes) {
    // One row a route, and what the route itself does: a typed pair comes as two
    // WM_CHARs, and the selection is the control's. The rule's rows are in
    // tests/rules/byte_limit_test.cpp.
    const std::vector<EditCase> cases = {
        {"typed, cut at the limit", 5, L"", -1, 0, WM_CHAR, L"ab中文", L"ab中", true},
        {"typed, a pair judged whole", 30, L"", -1, 0, WM_CHAR, L"a\U0001F600b", L"ab", false},
        {"typed over a selection, its bytes free", 6, L"中文字", 1, 2, WM_CHAR, L"ab中", L"中ab字",
         true},
        {"input method, character by character", 5, L"", -1, 0, WM_IME_CHAR, L"ab中文", L"ab中",
         true},
        {"EM_REPLACESEL at the end", 5, L"abc", -1, 0, EM_REPLACESEL, L"中文", L"abc中", true},
        {"EM_REPLACESEL that fits whole", 30, L"abc", 1, 2, EM_REPLACESEL, L"中\u00E9",
         L"a中\u00E9c", false},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Limit(c.limit);
        SetText(c.before);
        Select(c.selectStart, c.selectEnd);
        g_maxTextNotices = 0;
        if (c.message == EM_REPLACESEL) {
            SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.input.c_str()));
        } else {
            Send(c.message, c.input);
        }
        EXPECT_EQ(Utf8(Text()), Utf8(c.after));
        EXPECT_EQ(g_maxTextNotices > 0, c.full);
    }
}

TEST_P(ByteLimitEditTest, PasteTakesWhatFitsWithUndo) {
    struct PasteCase {
        const char* name;
        std::size_t limit;
        std::wstring before;
        int selectStart;
        int selectEnd;
        std::wstring clipboard;
        std::wstring after;
        bool full;
    };
    // What is cut is the rule's (tests/rules/); here the paste's undo, and that
    // nothing fitting leaves the field as it was.
    const std::vector<PasteCase> cases = {
        {"cut to the room left", 30, L"abc", -1, 0, Repeat(L"x", 40), L"abc" + Repeat(L"x", 27),
         true},
        {"nothing fits, nothing changes", 4, L"abc", -1, 0, L"中文", L"abc", true},
        {"over a selection, its bytes free", 6, L"中文字", 1, 2, L"ab", L"中ab字", false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Limit(c.limit);
        SetText(c.before);
        Select(c.selectStart, c.selectEnd);
        ASSERT_TRUE(SetClipboard(c.clipboard));
        g_maxTextNotices = 0;
        SendMessageW(m_edit, WM_PASTE, 0, 0);
        EXPECT_EQ(Utf8(Text()), Utf8(c.after));
        EXPECT_EQ(g_maxTextNotices > 0, c.full);
        SendMessageW(m_edit, WM_UNDO, 0, 0);
        EXPECT_EQ(Utf8(Text()), Utf8(c.before)) << "undo";
    }
}

// Every way the user pastes goes through the one limit and filter. The
// control pastes on Shift+Insert without WM_PASTE; the edit menu's 粘贴 sends
// WM_PASTE; Ctrl+V arrives as its character. The keyboard's modifiers are read
// from the thread's key state, as the control reads them.
TEST_P(ByteLimitEditTest, EveryPasteRouteKeepsTheLimitAndTheFilter) {
    const auto withKeysDown = [](std::initializer_list<int> keys, const auto& action) {
        BYTE before[256] = {};
        GetKeyboardState(before);
        BYTE state[256] = {};
        for (const int key : keys) {
            state[key] = 0x80;
        }
        SetKeyboardState(state);
        action();
        SetKeyboardState(before);
    };
    struct Route {
        const char* name;
        std::function<void(HWND)> paste;
    };
    const std::vector<Route> routes = {
        {"WM_PASTE, as the edit menu sends it",
         [](HWND edit) { SendMessageW(edit, WM_PASTE, 0, 0); }},
        {"Ctrl+V",
         [&](HWND edit) {
             withKeysDown({VK_CONTROL}, [&] {
                 SendMessageW(edit, WM_KEYDOWN, 'V', 1);
                 SendMessageW(edit, WM_CHAR, 0x16, 1);
                 SendMessageW(edit, WM_KEYUP, 'V', 0xC0000001);
             });
         }},
        {"Shift+Insert",
         [&](HWND edit) {
             withKeysDown({VK_SHIFT}, [&] {
                 SendMessageW(edit, WM_KEYDOWN, VK_INSERT, 0x01520001);
                 SendMessageW(edit, WM_KEYUP, VK_INSERT, 0xC1520001);
             });
         }},
    };
    struct Paste {
        std::wstring clipboard;
        std::wstring after;
    };
    const std::vector<Paste> pastes = {
        {Repeat(L"x", 40), Repeat(L"x", 30)},
        {L"a한😀b", L"ab"},
    };
    for (const Route& route : routes) {
        for (const Paste& paste : pastes) {
            SCOPED_TRACE(std::string(route.name) + ": " + Utf8(paste.clipboard));
            Limit(30);
            SetText(L"");
            ASSERT_TRUE(SetClipboard(paste.clipboard));
            route.paste(m_edit);
            EXPECT_EQ(Utf8(Text()), Utf8(paste.after));
        }
    }
}

// Insert with Ctrl is the control's copy, not a paste.
TEST_P(ByteLimitEditTest, CtrlInsertStillCopies) {
    Limit(30);
    SetText(L"abc");
    Select(0, 3);
    BYTE before[256] = {};
    GetKeyboardState(before);
    BYTE state[256] = {};
    state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
    SendMessageW(m_edit, WM_KEYDOWN, VK_INSERT, 0x01520001);
    SetKeyboardState(before);
    SetText(L"");
    SendMessageW(m_edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Utf8(Text()), "abc");
}

TEST_P(ByteLimitEditTest, InputMethodResultIsCutToWhatFits) {
    struct CommitCase {
        std::size_t limit;
        std::wstring before;
        std::wstring result;
        std::wstring after;
    };
    const std::vector<CommitCase> cases = {
        {5, L"", L"ab中文", L"ab中"},
        {30, L"", L"ab中文", L"ab中文"},
        {6, L"xy", L"中文字", L"xy中文"},
        {2, L"xy", L"中", L"xy"},
    };
    // Wine 8's controls take a result as WM_IME_CHAR; Windows' take it
    // themselves, which a control beneath the field's subclass stands in for.
    for (const bool itself : {false, true}) {
        if (itself) {
            CreateEdit();
            ASSERT_FALSE(HasFatalFailure());
            g_editProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                m_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ResultTakingEditProc)));
            SubclassByteLimitEdit(m_edit);
        }
        for (const CommitCase& c : cases) {
            SCOPED_TRACE(Utf8(c.result) + " into " + std::to_string(c.limit) +
                         (itself ? ", the control taking it itself" : ""));
            Commit(c.limit, c.before, c.result);
            if (IsSkipped()) {
                return;
            }
            EXPECT_EQ(Utf8(Text()), Utf8(c.after));
        }
    }
}

void ByteLimitEditTest::Commit(std::size_t limit, const std::wstring& before,
                               const std::wstring& result) {
    Limit(limit);
    SetText(before);
    Select(-1, 0);
    HIMC context = ImmGetContext(m_edit);
    if (context == nullptr) {
        GTEST_SKIP() << "the field has no input context";
    }
    g_committing = result;
    std::wstring composition = result;
    const auto bytes = static_cast<DWORD>(composition.size() * sizeof(wchar_t));
    const bool composed = ImmSetCompositionStringW(context, SCS_SETSTR, composition.data(), bytes,
                                                   nullptr, 0) != FALSE;
    const bool committed =
        composed && ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0) != FALSE;
    ImmReleaseContext(m_edit, context);
    if (!committed) {
        GTEST_SKIP() << "no input method takes a composition here";
    }
    // What the input method posted rather than sent; a bounded number of rounds.
    MSG message;
    for (int round = 0; round < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++round) {
        DispatchMessageW(&message);
    }
}

TEST_P(ByteLimitEditTest, ProgramTextIsKeptWholeAndTheUserCanOnlyShortenIt) {
    Limit(30);
    const std::wstring forty = Repeat(L"x", 40);
    SetText(forty);
    EXPECT_EQ(Text(), forty);

    Select(-1, 0);
    Send(WM_CHAR, L"y");
    EXPECT_EQ(Text(), forty);
    Select(0, 5);  // 35 bytes would be left, more than the limit
    Send(WM_CHAR, L"y");
    EXPECT_EQ(Text(), forty);

    Select(-1, 0);
    Send(WM_CHAR, L"\b");
    EXPECT_EQ(Text(), Repeat(L"x", 39));
    Select(0, 10);
    Send(WM_CHAR, L"y");
    EXPECT_EQ(Text(), L"y" + Repeat(L"x", 29));
}

TEST_P(ByteLimitEditTest, LimitIsAnsweredInBytes) {
    Limit(30);
    EXPECT_EQ(SendMessageW(m_edit, EM_GETLIMITTEXT, 0, 0), 30);
    SendMessageW(m_edit, EM_SETLIMITTEXT, 254, 0);
    EXPECT_EQ(SendMessageW(m_edit, EM_GETLIMITTEXT, 0, 0), 254);
    Limit(0);
    EXPECT_EQ(SendMessageW(m_edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);

    // The control's own limit counts units: 254 bytes are 127 Chinese characters.
    Limit(254);
    SetText(L"");
    Send(WM_CHAR, Repeat(L"中", 200));
    EXPECT_EQ(Text(), Repeat(L"中", 127));
}

INSTANTIATE_TEST_SUITE_P(EditControls, ByteLimitEditTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& control) {
                             return control.param ? "CommonControls6" : "User32";
                         });

}  // namespace
