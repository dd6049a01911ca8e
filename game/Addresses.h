// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's web pages and mailboxes, kept in this one place. They are placeholders under the reserved
// ".example" domain until the project has its own; a build sets real ones with the VELMORA_SITE,
// VELMORA_AUTHOR_PAGE and VELMORA_*_MAIL options.
#pragma once

#include <string>

namespace velmora {

namespace address {

std::string homePage();              // the program's site, path "/velmora"
std::string questFilesPage();        // the same site, path "/velmora/download/quests.htm"
std::string authorPage();            // the author's personal page, on another site
std::string authorMail();
std::string firstContributorMail();
std::string secondContributorMail();

// The address that opens a new mail to `mailbox`.
std::string mailTo(const std::string& mailbox);

} // namespace address

} // namespace velmora
