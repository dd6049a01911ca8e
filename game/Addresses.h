// The program's web pages and mailboxes, kept in this one place. They are placeholders under the reserved
// ".example" domain until the project has its own; a build sets real ones with the VELMORA_SITE,
// VELMORA_AUTHOR_PAGE and VELMORA_*_MAIL options.
#pragma once

#include <string>

namespace address {

std::string HomePage();              // the program's site, path "/velmora"
std::string QuestFilesPage();        // the same site, path "/velmora/download/quests.htm"
std::string AuthorPage();            // the author's personal page, on another site
std::string AuthorMail();
std::string FirstContributorMail();
std::string SecondContributorMail();

// The address that opens a new mail to `mailbox`.
std::string MailTo(const std::string& mailbox);

} // namespace address
