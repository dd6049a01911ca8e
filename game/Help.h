// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's topics: the number each window asks for, the keywords that stand for two of them, and the place
// of each topic in the help pages shipped beside the question bank.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

constexpr int kHelpContents = 0;
constexpr int kHelpMainWindow = 400;
constexpr int kHelpQuestion = 1000;
constexpr int kHelpOptions = 500;
constexpr int kHelpAddQuestion = 600;
constexpr int kHelpResults = 700;

// The page the help opens with and comes back to.
constexpr const char* kHelpContentsPage = "index.html";

// "Sp_sakums" is the main window's topic, "Sp_uzstadijumi" the options'; any other keyword leads to the contents.
int helpTopicOfKeyword(std::string_view keyword);

// A page of the help folder with an anchor where the topic begins ("spele.html#Sp_sakums"); an unknown topic
// is the contents.
std::string helpPlace(int topic);

// The installed help (`shipped`) when it holds the contents page, as it always matches the program; otherwise
// the copy in the game folder's "help", which a game folder carried to a machine without the install still has;
// empty when neither does.
std::filesystem::path findHelpFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& shipped);

} // namespace velmora
