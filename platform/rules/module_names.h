// Names the platform derives from the running executable's path.
#pragma once

#include <string>
#include <string_view>

// "/usr/bin/quorlin" gives "quorlin", "C:\tools\Quorlin.EXE" gives "Quorlin".
std::string ApplicationNameFromPath(std::string_view executablePath);

// The path with its extension replaced by ".HLP", or ".HLP" appended when the
// file name has none.
std::string HelpFileFromPath(std::string_view executablePath);
