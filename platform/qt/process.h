// The running executable, as the start-up code found it.
#pragma once

#include <string>

// /proc/self/exe, or argv[0] where that cannot be read.
std::string ReadExecutablePath(const char* argv0);

const std::string& CurrentExecutablePath();
void SetCurrentExecutablePath(std::string path);
