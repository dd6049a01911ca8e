// The addresses, with the build's own where it gives them.
#include "game/Addresses.h"

#ifndef VELMORA_SITE
#define VELMORA_SITE "https://velmora.example"
#endif
#ifndef VELMORA_AUTHOR_PAGE
#define VELMORA_AUTHOR_PAGE "https://autors.example/"
#endif
#ifndef VELMORA_AUTHOR_MAIL
#define VELMORA_AUTHOR_MAIL "autors@velmora.example"
#endif
#ifndef VELMORA_FIRST_CONTRIBUTOR_MAIL
#define VELMORA_FIRST_CONTRIBUTOR_MAIL "janis@velmora.example"
#endif
#ifndef VELMORA_SECOND_CONTRIBUTOR_MAIL
#define VELMORA_SECOND_CONTRIBUTOR_MAIL "ilze@velmora.example"
#endif

namespace address {

std::string HomePage() { return VELMORA_SITE "/velmora"; }
std::string QuestFilesPage() { return VELMORA_SITE "/velmora/download/quests.htm"; }
std::string AuthorPage() { return VELMORA_AUTHOR_PAGE; }
std::string AuthorMail() { return VELMORA_AUTHOR_MAIL; }
std::string FirstContributorMail() { return VELMORA_FIRST_CONTRIBUTOR_MAIL; }
std::string SecondContributorMail() { return VELMORA_SECOND_CONTRIBUTOR_MAIL; }

std::string MailTo(const std::string& mailbox) { return "mailto:" + mailbox; }

} // namespace address
