# The program's identity, written once. res/CMakeLists.txt generates the C++
# version record from these values; res/desktop/ and packaging/ generate the
# desktop entry, the AppStream metainfo and the Debian package from this same
# file, and the top-level project takes its version from here.
# Texts are UTF-8.

# File and product version, as four numbers.
set(QUORLIN_FILE_VERSION "1.0.0.1")
set(QUORLIN_PRODUCT_VERSION "1.0.0.1")

# The fixed part of the record.
set(QUORLIN_FILE_FLAGS_MASK "0x3F")
set(QUORLIN_FILE_FLAGS "0x0")
set(QUORLIN_FILE_OS "0x4")       # VOS__WINDOWS32
set(QUORLIN_FILE_TYPE "0x1")     # VFT_APP
set(QUORLIN_FILE_SUBTYPE "0x0")
set(QUORLIN_FILE_DATE "0x0")

# Language 2052 (Chinese, PRC) with code page 1200 (UTF-16): string block
# "080404B0" and translation 0x0804, 0x04B0.
set(QUORLIN_LANGUAGE "2052")
set(QUORLIN_CODE_PAGE "1200")

# The string block, in its order. The two version strings are the numbers
# above with ", " between them.
set(QUORLIN_COMPANY_NAME "")
set(QUORLIN_FILE_DESCRIPTION "Quorlin Microsoft 基础类应用程序")
set(QUORLIN_INTERNAL_NAME "Quorlin")
set(QUORLIN_LEGAL_COPYRIGHT "版权所有 (C) 2026 Quorlin")
set(QUORLIN_LEGAL_TRADEMARKS "")
set(QUORLIN_ORIGINAL_FILENAME "Quorlin.EXE")
set(QUORLIN_PRODUCT_NAME "Quorlin 应用程序")
string(REPLACE "." ", " QUORLIN_FILE_VERSION_LIST "${QUORLIN_FILE_VERSION}")
string(REPLACE "." ", " QUORLIN_PRODUCT_VERSION_LIST "${QUORLIN_PRODUCT_VERSION}")

# The About box: its version line is the internal name with the first two
# numbers of the product version; its two-line maker's notice follows.
set(QUORLIN_MAKERS_NOTICE_LINE_1 "${QUORLIN_LEGAL_COPYRIGHT}")
set(QUORLIN_MAKERS_NOTICE_LINE_2 "十六进制与字符串转换工具")

# The same identity in the Linux desktop's terms: the desktop entry, the
# AppStream metainfo, the manual page and the Debian package are generated
# from these and the fields above. The project has no web or mail domain of
# its own yet, so names under example.org, which is reserved for exactly
# that, stand in for one; change them here when it has one.
set(QUORLIN_EXECUTABLE "quorlin")  # also the desktop entry's and the icon's name
set(QUORLIN_APP_ID "org.example.quorlin")
set(QUORLIN_HOMEPAGE "https://quorlin.example.org")
set(QUORLIN_MAINTAINER "Quorlin maintainers <maintainers@quorlin.example.org>")
set(QUORLIN_RELEASE_DATE "2026-12-16")  # of the product version above
# No licence has been granted: the copyright line above reserves all rights.
set(QUORLIN_LICENSE "LicenseRef-proprietary")

# What the program is, for people choosing software. The Chinese summary is
# the About box's second line. The paragraphs are plain text; whoever writes
# them into a file escapes them for it.
set(QUORLIN_SUMMARY "Convert text to GBK hex, percent form or character references")
set(QUORLIN_SUMMARY_ZH "${QUORLIN_MAKERS_NOTICE_LINE_2}")
set(QUORLIN_DESCRIPTION_1
    "Quorlin is a small utility with a Simplified Chinese interface. It converts a short text into its encoded form and back: upper-case hex of the text's GBK bytes (\"中\" becomes D6D0), the percent form (%D6%D0), or decimal numeric character references (&#20013;).")
set(QUORLIN_DESCRIPTION_2
    "Type into either field and press 转化 (Convert) or 实体转化 (Entity); when both fields hold text, a check box chooses the direction. It is handy for building GBK query strings, reading captured traffic and debugging old web pages.")
set(QUORLIN_DESCRIPTION_ZH_1
    "Quorlin 是一个简体中文界面的小工具，把一小段文字转换为它的编码形式，也可以反过来还原：文字 GBK 字节的大写十六进制（“中”即 D6D0）、百分号形式（%D6%D0），或十进制数字字符引用（&#20013;）。")
set(QUORLIN_DESCRIPTION_ZH_2
    "在任一输入框中输入，然后按“转化”或“实体转化”；两个输入框都有内容时，由复选框决定转换方向。适合构造 GBK 查询字符串、阅读抓包数据和调试旧网页。")
