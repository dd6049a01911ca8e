// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options and what they change.
#include "game/Options.h"

#include "game/Messages.h"

namespace velmora {

// The collaborators are held as references, so each of them must outlive this object.
Options::Options(MainWindowView& main, Countdown& countdown, GameCourse& course, PictureSet& pictures,
                 SettingsWriter& writer, MessageBoxes& boxes, PictureCodec& codec, int pixelsPerInch)
    : main_(main), countdown_(countdown), course_(course), pictures_(pictures), writer_(writer), boxes_(boxes),
      codec_(codec)
{
    // The font as built is in points; the screen's density gives its height.
    view_.offNoticeFont.setSize(view_.offNoticeFont.size, pixelsPerInch);
}

void Options::read()
{
    const IniFile settings = writer_.settings();
    // Every key defaults to the current value, so a key absent from Game.ini leaves that setting
    // as it is.
    countdown_.setLength(settings.readInteger("Track", "Position", countdown_.length()));
    view_.countdownOn = settings.readBool("Track", "Enabled", view_.countdownOn);
    // A stored "Disabled" switches the countdown off and hides its controls, unless it is off
    // already. A false value never switches it back on.
    if (settings.readBool("Track", "Disabled", view_.countdownOff) && !view_.countdownOff) {
        view_.countdownOff = true;
        view_.countdownOn = false;
        showCountdownOff();
    }
    const bool scrolling = settings.readBool("Skrej", "Yes", view_.titleScrolling);
    // The main window is touched only when the stored value differs from the current one.
    if (scrolling != view_.titleScrolling) {
        view_.titleScrolling = scrolling;
        main_.titleScrolling = scrolling;
    }
    const bool clock = settings.readBool("Pulkstenis", "1", view_.clockShown);
    if (clock != view_.clockShown) {
        view_.clockShown = clock;
        main_.clockShown = clock;
    }
}

void Options::close()
{
    writer_.write([this](IniFile& settings) {
        // The length comes from countdown_, because setCountdownLength updates only countdown_ and
        // not the view.
        settings.writeInteger("Track", "Position", countdown_.length());
        settings.writeBool("Track", "Enabled", view_.countdownOn);
        settings.writeBool("Track", "Disabled", view_.countdownOff);
        // The rungs' own colours: a game's marks are drawn over them for that game only.
        for (int k = 1; k <= kRungCount; ++k)
            settings.writeInteger("Nauda", std::to_string(k), main_.ladder[k].font.color);
        settings.writeBool("Skrej", "Yes", view_.titleScrolling);
        settings.writeBool("Pulkstenis", "1", view_.clockShown);
    });
}

void Options::showCountdownOn()
{
    view_.captionFontEnabled = true;
    // The countdown resumes only while a game runs and the course's pause is not running; outside
    // a game it stays stopped.
    countdown_.setRunning(course_.running() && !course_.pauseRunning());
    view_.countdownControlsShown = true;
    view_.offNoticeShown = false;
    main_.stopItemShown = true;
    main_.secondsShown = true;
}

void Options::showCountdownOff()
{
    view_.captionFontEnabled = false;
    countdown_.setRunning(false);
    view_.countdownControlsShown = false;
    main_.secondsShown = false;
    main_.stopItemShown = false;
    view_.offNoticeShown = true;
    view_.offNotice = messages::kCountdownOff;
}

void Options::setCountdownLength(int seconds)
{
    countdown_.setLength(seconds);
}

void Options::switchCountdownOn()
{
    // A repeated click changes nothing, so showCountdownOn runs only on a real switch from off.
    if (view_.countdownOn)
        return;
    view_.countdownOn = true;
    view_.countdownOff = false;
    showCountdownOn();
}

void Options::switchCountdownOff()
{
    // Like switchCountdownOn, this acts only on a real switch.
    if (view_.countdownOff)
        return;
    view_.countdownOff = true;
    view_.countdownOn = false;
    showCountdownOff();
}

void Options::chooseCaptionFont(const std::optional<FontData>& chosen)
{
    if (chosen)
        main_.countdownCaption.font = *chosen;
}

void Options::chooseQuestionFont(const std::optional<FontData>& chosen)
{
    if (!chosen)
        return;
    // The question and every answer label share the one chosen font.
    main_.question.font = *chosen;
    for (AnswerLabel& answer : main_.answers)
        answer.font = *chosen;
}

void Options::choosePicture(PictureId id, const std::optional<std::string>& chosen)
{
    // A cancel reuses the name kept for this picture. A chosen name is stored even if loading then
    // fails, so the dialog reopens at it.
    std::string& name = view_.pictureFiles[static_cast<std::size_t>(id)];
    if (chosen)
        name = *chosen;
    const std::filesystem::path path = writer_.folder() / files::pathFromUtf8(name);
    const std::string extension = files::utf8FromPath(path.extension());
    // path::extension keeps the dot, so ".bmp" is checked as "bmp". A name without an extension is
    // checked as empty text.
    if (!codec_.readsExtension(extension.empty() ? extension : extension.substr(1))) {
        boxes_.tell(MessageKind::Error, messages::unknownPictureExtension(extension));
        return;
    }
    std::optional<std::string> bytes;
    // A refused read is swallowed here and reported below with the same text as bytes that do not
    // decode.
    try {
        bytes = files::readBytes(path);
    } catch (const files::FileError&) {
    }
    // Bytes the desktop cannot draw are no picture either; the one on show stays.
    if (!bytes || !codec_.asBitmap(id, *bytes)) {
        boxes_.tell(MessageKind::Error, messages::cannotOpenPicture(path));
        return;
    }
    // Only bytes that decoded reach the picture set, moved into it.
    pictures_.replace(id, std::move(*bytes));
}

void Options::chooseLadderColour(const std::optional<Color>& chosen)
{
    if (!chosen)
        return;
    // The guaranteed rungs and rung 15 are skipped; chooseGuaranteedColour colours those.
    for (int k = 1; k <= kRungCount; ++k)
        if (!isGuaranteedRung(k) && k != kRungCount)
            main_.ladder[k].font.color = *chosen;
}

void Options::chooseGuaranteedColour(const std::optional<Color>& chosen)
{
    if (!chosen)
        return;
    // k takes 5, 10 and 15: every fifth rung, the top prize included.
    for (int k = 5; k <= kRungCount; k += 5)
        main_.ladder[k].font.color = *chosen;
}

void Options::setTitleScrolling(bool on)
{
    view_.titleScrolling = on;
    main_.titleScrolling = on;
}

void Options::setClockShown(bool shown)
{
    view_.clockShown = shown;
    main_.clockShown = shown;
}

void Options::confirm()
{
    // "&Labi" only stops the course; the settings are written by close.
    course_.stop();
}

} // namespace velmora
