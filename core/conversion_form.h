// The four values of the main window, as the commands see them. Texts are byte
// text in the system code page (GBK).
#pragma once

#include <string>

struct ConversionForm {
    std::string m_strSource;   // edit 1000, limit 30 bytes
    std::string m_strEncoded;  // edit 1001, limit 254 bytes
    int m_bPercentPrefix = 0;  // check box 1003: Convert uses the percent codecs
    int m_bToEncoded = 1;      // check box 1004: 1 encodes source, 0 decodes encoded
};
