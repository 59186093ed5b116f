// Identifiers of the program's resources and controls, shared by the templates
// in res/, the platform that builds windows from them and the dialogs in app/.
#pragma once

// Dialog templates; the platform also uses a template's id as its help id.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_CONVERTER_DIALOG = 102;

// The program's own strings.
inline constexpr unsigned IDS_ABOUTBOX = 101;

// The application icon.
inline constexpr int IDR_MAINFRAME = 128;

// Controls of the main dialog.
inline constexpr int IDC_SOURCE = 1000;
inline constexpr int IDC_ENCODED = 1001;
inline constexpr int IDC_CONVERT = 1002;
inline constexpr int IDC_PERCENT_PREFIX = 1003;
inline constexpr int IDC_DIRECTION = 1004;
inline constexpr int IDC_ENTITY_CONVERT = 1005;

// The system-menu command that opens the About box. System commands ignore
// their low four bits, so this stays a multiple of 16 and below 0xF000.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The platform's own strings, which the window system would bring with it.
inline constexpr unsigned IDP_PARSE_STRING_SIZE = 0xF113;    // the length warning, %1 the limit
inline constexpr unsigned IDP_HELP_FILE_MISSING = 0xF120;    // %1 the help file
inline constexpr unsigned IDP_HELP_ENGINE_MISSING = 0xF121;  // %1 the help file
