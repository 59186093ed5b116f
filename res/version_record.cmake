# The program's identity, written once. res/CMakeLists.txt generates the C++
# version record from these values; the desktop entry, the AppStream metainfo
# and the Debian package are to be generated from this same file.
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

# The About box: its version line is the internal name with the first two
# numbers of the product version; its two-line maker's notice follows.
set(QUORLIN_MAKERS_NOTICE_LINE_1 "${QUORLIN_LEGAL_COPYRIGHT}")
set(QUORLIN_MAKERS_NOTICE_LINE_2 "十六进制与字符串转换工具")
