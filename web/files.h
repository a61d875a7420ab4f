// The page's file system: where the shipped files, the browser's storage
// and the program's working folders are, and whole files read and written.
#pragma once

#include <filesystem>
#include <string>

namespace web {

inline const std::filesystem::path kShipped = "/share";    // as the page preloads them
inline const std::filesystem::path kStore = "/store";      // the browser's storage
inline const std::filesystem::path kHome = "/home/kosmiran";  // the person's own sky
inline const std::filesystem::path kLinkHome = "/home/link";  // the sky of a shared link

// The whole file, or "" when it cannot be read.
std::string read_text(const std::filesystem::path& path);
bool write_text(const std::filesystem::path& path, const std::string& text);
// The shipped data files (the settings aside) into a working folder.
void copy_data_files(const std::filesystem::path& to);

}  // namespace web
