// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// Printed on standard output for -h or --help, with status 0; the game is not started, so no
// display is needed.
const char* const helpText =
    "Lietošana: velmora [opcija]\n"
    "Viktorīna latviešu valodā: piecpadsmit jautājumi ceļā uz miljonu.\n"
    "\n"
    "Opcijas:\n"
    "  -h, --help     parāda šo palīdzību un beidz darbu\n"
    "  -v, --version  parāda programmas versiju un beidz darbu\n"
    "\n"
    "Spēle glabā jautājumus, Game.ini un attēlus savā spēles mapē,\n"
    "ko tā izvēlas katrā palaišanas reizē:\n"
    "  1. mapi, no kuras to palaiž, ja tajā ir Quests;\n"
    "  2. citādi $VELMORA_HOME, ja tas ir norādīts;\n"
    "  3. citādi $XDG_DATA_HOME/velmora (parasti ~/.local/share/velmora).\n"
    "Pēdējos divos gadījumos trūkstošos failus tā papildina no instalētajiem\n"
    "datiem, neko nepārrakstot.\n"
    "\n"
    "Sīkāk: man velmora; spēlē palīdzība ir F1.\n";

// Follows the "Velmora <version>" line for -v or --version, also on standard output with status 0.
const char* const licenceText =
    "Licence GPL-3.0 vai jaunāka: <https://www.gnu.org/licenses/gpl.html>.\n"
    "Šī ir brīva programmatūra: to drīkst mainīt un izplatīt tālāk.\n"
    "Nekādu garantiju, ciktāl to pieļauj likums.\n";

// The options QApplication reads itself (Qt's own and those of its X11 platform), with a value or without;
// Qt takes them with one dash or two, and a value after "=" or as the next argument.
constexpr std::array<std::string_view, 15> qtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "style", "stylesheet", "session", "display", "geometry", "name", "title", "visual"};
// Options Qt takes without a value. Of these, only "qmljsdebugger" may carry one after "="; any
// other flag with "=" is refused as unknown.
constexpr std::array<std::string_view, 7> qtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap",
                                                  "qmljsdebugger"};

template <std::size_t N> bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every refusal ends the program with status 2, writes nothing to standard output, and names the
// argument on standard error together with a pointer to --help.
CommandLineAnswer refuse(const std::string& what)
{
    return {false, 2, "", "velmora: " + what + "\nIzmēģiniet „velmora --help”.\n"};
}

} // namespace

CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments, const std::string& version)
{
    // The first argument, the program's own path, is skipped. Arguments are checked in order and
    // the first help, version or bad one decides: "velmora --help --bad" prints the help, while
    // "velmora --bad --help" is refused.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help")
            return {false, 0, helpText, ""};
        if (argument == "-v" || argument == "--version")
            return {false, 0, "Velmora " + version + "\n" + licenceText, ""};
        // A bare word or a lone "-" is refused, because the program takes no file or other
        // positional arguments.
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("lieks arguments „" + argument + "”");
        std::string_view name(argument);
        // "--platform=xcb" and "-platform=xcb" both leave "platform" once the dashes and the "="
        // part are cut, so one table serves both spellings.
        name.remove_prefix(name.compare(0, 2, "--") == 0 ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueGiven = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (contains(qtOptionsWithValue, name)) {
            // Without "=", the value is the next argument, which is stepped over by advancing i.
            // When none follows, as in "velmora -display", the option is refused.
            if (!valueGiven && ++i == arguments.size())
                return refuse("opcijai „" + argument + "” trūkst vērtības");
        } else if (!contains(qtFlags, name) || (valueGiven && name != "qmljsdebugger")) {
            return refuse("nezināma opcija „" + argument + "”");
        }
    }
    // Every argument was accepted: the default answer starts the game with status 0 and no text.
    return {};
}

} // namespace velmora
