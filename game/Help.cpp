// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help topics and where the help pages are found.
#include "game/Help.h"

namespace velmora {

// The match is exact and case-sensitive on the whole keyword, so only these two strings give a
// topic other than the contents.
int helpTopicOfKeyword(std::string_view keyword)
{
    if (keyword == "Sp_sakums")
        return kHelpMainWindow;
    if (keyword == "Sp_uzstadijumi")
        return kHelpOptions;
    return kHelpContents;
}

std::string helpPlace(int topic)
{
    // Each known topic names its page with the anchor where it begins. kHelpContents and any
    // unknown number fall to the default: the contents page with no anchor.
    switch (topic) {
    case kHelpMainWindow: return "spele.html#Sp_sakums";
    case kHelpQuestion: return "spele.html#jautajums";
    case kHelpOptions: return "uzstadijumi.html#Sp_uzstadijumi";
    case kHelpAddQuestion: return "jautajumi.html#pievienot";
    case kHelpResults: return "rezultati.html#saraksts";
    default: return kHelpContentsPage;
    }
}

// The error_code overloads let an unreadable or missing path count as absent instead of throwing.
std::filesystem::path findHelpFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& shipped)
{
    std::error_code ec;
    // An empty `shipped` is skipped, since empty / "index.html" would test the current directory
    // instead.
    if (!shipped.empty() && std::filesystem::is_regular_file(shipped / kHelpContentsPage, ec))
        return shipped;
    const std::filesystem::path own = gameFolder / "help";
    if (std::filesystem::is_regular_file(own / kHelpContentsPage, ec))
        return own;
    // An empty path means neither folder holds the contents page.
    return {};
}

} // namespace velmora
