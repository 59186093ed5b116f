// The program's own texts, as byte text in the system code page (GBK), since
// the form operations take byte text like every other string of the program.
#pragma once

// "没有数据！"
inline constexpr char kNoDataMessage[] = "\xC3\xBB\xD3\xD0\xCA\xFD\xBE\xDD\xA3\xA1";
// "-->>转换为Hex字串"
inline constexpr char kToEncodedCaption[] = "-->>\xD7\xAA\xBB\xBB\xCE\xAAHex\xD7\xD6\xB4\xAE";
// "<<--还原为原始字串"
inline constexpr char kToSourceCaption[] =
    "<<--\xBB\xB9\xD4\xAD\xCE\xAA\xD4\xAD\xCA\xBC\xD7\xD6\xB4\xAE";
