// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window.
#include "windows/OptionsWindow.h"

#include "game/Help.h"
#include "game/Messages.h"
#include "platform/FontDialog.h"
#include "platform/Look.h"
#include "platform/Panel.h"
#include "settings/AtomicFile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

namespace velmora {

namespace {

// Placed at a fixed rectangle in its parent's coordinates, with no tooltip.
QPushButton* makeButton(const QString& caption, QWidget* parent, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

// Plain text keeps a caption from being read as rich text. The label is only moved and keeps its
// default size until fitToText runs.
QLabel* makeLabel(const QString& caption, QWidget* parent, QPoint place, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(place);
    return label;
}

QGroupBox* makeGroup(const QString& caption, QWidget* parent, QRect place)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    return group;
}

// The desktop's own name for a picture's file types, then every type it reads.
QString pictureFilters()
{
    // One pattern per format Qt's image reader supports. With bmp and png readers, for example,
    // the second filter becomes "Visi attēli (*.bmp *.png)".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // Bitmaps come first, so the dialog opens showing only .bmp files.
    return QStringLiteral("Bitmaps (*.bmp);;Visi attēli (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

OptionsWindow::OptionsWindow(Options& options, HelpLinks& links, int pixelsPerInch,
                             std::function<void()> mainWindowChanged, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jūs varat mainīt dažus spēles uzstādījumus") + QString(33, QLatin1Char(' ')),
                      QSize(489, 465), QStringLiteral("Software\\Korvel 6\\Uzstādījumi"), true, 150),
      options_(options), links_(links), pixelsPerInch_(pixelsPerInch), mainWindowChanged_(std::move(mainWindowChanged))
{
    // The window's own font is set as it is first shown: each group box loads it as it takes it.
    atFirstShow([this] { setFont(pixelFont("MS Sans Serif", 11, false)); });
    // The countdown captions use this larger face, and the number between them uses a bold copy of
    // it.
    const QFont large = pixelFont("Times New Roman", 19, false);

    countdownGroup = makeGroup(QStringLiteral("Taimera Uzstādījumi"), this, {0, 8, 489, 129});
    countdownOnButton = new QRadioButton(QStringLiteral("&Ieslēgts"), countdownGroup);
    countdownOnButton->setGeometry(40, 24, 81, 33);
    countdownOffButton = new QRadioButton(QStringLiteral("I&zslēgts"), countdownGroup);
    countdownOffButton->setGeometry(40, 56, 81, 17);
    lengthCaption = makeLabel(QStringLiteral("Apdomas laiks jautājumam ="), countdownGroup, {184, 40}, large);
    QFont bold = large;
    bold.setBold(true);
    // Empty here; refresh writes the length into it and sizes it.
    countdownLength = makeLabel(QString(), countdownGroup, {409, 40}, bold);
    secondsCaption = makeLabel(QStringLiteral("sek."), countdownGroup, {440, 40}, large);
    // Lies over about the same place as the length caption, hidden at first. refresh decides from
    // the view's flags which of the two shows.
    offNotice = makeLabel(QString(), countdownGroup, {176, 32}, font());
    offNotice->hide();
    for (QLabel* label : {lengthCaption, secondsCaption})
        fitToText(label);
    lengthSlider = new QSlider(Qt::Horizontal, countdownGroup);
    lengthSlider->setGeometry(0, 81, 473, 40);
    // Arrow keys move by 2 seconds and Page keys by 10, with a tick for each second of the range.
    lengthSlider->setRange(Countdown::kShortest, Countdown::kLongest);
    lengthSlider->setSingleStep(2);
    lengthSlider->setPageStep(10);
    lengthSlider->setTickInterval(1);
    lengthSlider->setTickPosition(QSlider::TicksBelow);
    lengthSlider->setAccessibleName(QStringLiteral("Apdomas laiks jautājumam"));

    QGroupBox* fontGroup = makeGroup(QStringLiteral("Mainīt Fontu"), this, {0, 160, 185, 137});
    captionFontButton = makeButton(QStringLiteral("&Taimera virsrakstam"), fontGroup, {24, 32, 145, 25});
    questionFontButton = makeButton(QStringLiteral("&Jautājumam un atbildēm"), fontGroup, {16, 88, 153, 25});

    QGroupBox* pictureGroup = makeGroup(QStringLiteral("Mainīt  attēlus"), this, {216, 160, 273, 137});
    // Returns a reference into pictureButtons, so each assignment below fills the slot of its
    // PictureId.
    const auto pictureButton = [this](PictureId id) -> QPushButton*& { return pictureButtons[static_cast<std::size_t>(id)]; };
    pictureButton(PictureId::Backdrop) = makeButton(QStringLiteral("&Fonam"), pictureGroup, {16, 24, 89, 25});
    pictureButton(PictureId::FiftyFifty) = makeButton(QStringLiteral("&50 : 50"), pictureGroup, {144, 24, 91, 25});
    pictureButton(PictureId::Phone) = makeButton(QStringLiteral("Z&vans"), pictureGroup, {16, 72, 89, 25});
    pictureButton(PictureId::Audience) = makeButton(QStringLiteral("Zāl&e"), pictureGroup, {144, 72, 91, 25});

    QGroupBox* colourGroup = makeGroup(QStringLiteral("Mainīt krāsas naudas rindām"), this, {8, 304, 473, 57});
    ordinaryColourButton = makeButton(QStringLiteral("Zū&došajām"), colourGroup, {24, 24, 177, 25});
    guaranteedColourButton = makeButton(QStringLiteral("Nezūd&ošajām"), colourGroup, {232, 24, 185, 25});

    QGroupBox* displayGroup = makeGroup(QString(), this, {16, 360, 457, 41});
    scrollingTitleBox = new QCheckBox(displayGroup);
    scrollingTitleBox->setGeometry(16, 16, 241, 17);
    clockBox = new QCheckBox(displayGroup);
    clockBox->setGeometry(280, 16, 169, 17);
    // The captions name what the next click does; a screen reader hears one name and the checked state.
    scrollingTitleBox->setAccessibleName(QStringLiteral("Skrejošais virsraksts spēles logam"));
    clockBox->setAccessibleName(QStringLiteral("Pulkstenis"));

    auto* buttonPanel = new Panel(this);
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    buttonPanel->setGeometry(16, 408, 457, 41);
    okButton = makeButton(QStringLiteral("&Labi"), buttonPanel, {56, 8, 75, 25});
    okButton->setDefault(true);
    cancelButton = makeButton(QStringLiteral("At&celt"), buttonPanel, {192, 8, 75, 25});
    helpButton = makeButton(QStringLiteral("&Palīdzība"), buttonPanel, {320, 8, 75, 25});

    // valueChanged fires for every step of a drag, so each step reaches options and the main
    // window. refresh blocks this signal while it sets the value.
    connect(lengthSlider, &QSlider::valueChanged, this,
            [this](int seconds) { handle([this, seconds] { options_.setCountdownLength(seconds); }); });
    // clicked, unlike toggled, fires only for the player, so refresh's setChecked does not call
    // back into options.
    connect(countdownOnButton, &QRadioButton::clicked, this, [this] { handle([this] { options_.switchCountdownOn(); }); });
    connect(countdownOffButton, &QRadioButton::clicked, this, [this] { handle([this] { options_.switchCountdownOff(); }); });
    connect(captionFontButton, &QPushButton::clicked, this, [this] {
        // The dialog opens at the current caption font. A cancel reaches chooseCaptionFont as an
        // empty optional.
        const std::optional<FontData> chosen = askForFont(options_.captionFont());
        handle([this, &chosen] { options_.chooseCaptionFont(chosen); });
    });
    connect(questionFontButton, &QPushButton::clicked, this, [this] {
        const std::optional<FontData> chosen = askForFont(options_.questionFont());
        handle([this, &chosen] { options_.chooseQuestionFont(chosen); });
    });
    // One button per picture, in PictureId order. Each passes its id so that options knows which
    // file changed.
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        connect(pictureButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, id] {
            const std::optional<std::string> chosen = askForPicture(id);
            // chosen is captured by reference, which holds because handle runs before the lambda
            // returns.
            handle([this, id, &chosen] { options_.choosePicture(id, chosen); });
        });
    }
    connect(ordinaryColourButton, &QPushButton::clicked, this, [this] {
        const std::optional<Color> chosen = askForColour(options_.ladderColour());
        handle([this, &chosen] { options_.chooseLadderColour(chosen); });
    });
    connect(guaranteedColourButton, &QPushButton::clicked, this, [this] {
        const std::optional<Color> chosen = askForColour(options_.guaranteedColour());
        handle([this, &chosen] { options_.chooseGuaranteedColour(chosen); });
    });
    // Like the radio buttons, check boxes use clicked, so refresh's setChecked does not echo back.
    connect(scrollingTitleBox, &QCheckBox::clicked, this,
            [this](bool checked) { handle([this, checked] { options_.setTitleScrolling(checked); }); });
    connect(clockBox, &QCheckBox::clicked, this,
            [this](bool checked) { handle([this, checked] { options_.setClockShown(checked); }); });
    // confirm runs first. accept then ends in done, which calls close, so close follows confirm.
    connect(okButton, &QPushButton::clicked, this, [this] {
        handle([this] { options_.confirm(); });
        accept();
    });
    // Cancel goes straight to done through reject, so close runs without confirm.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Adds the title bar's help button, which opens the same page as the Palīdzība button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    setHelp([this] { links_.openHelp(kHelpOptions); });
    connect(helpButton, &QPushButton::clicked, this, [this] { links_.openHelp(kHelpOptions); });
    // Draws the options' state before the window is first shown.
    refresh();
}

void OptionsWindow::handle(const std::function<void()>& handler)
{
    // The main window is told after every change, not only on Labi, so it shows each choice at
    // once.
    handler();
    refresh();
    if (mainWindowChanged_)
        mainWindowChanged_();
}

void OptionsWindow::refresh()
{
    const OptionsView& view = options_.view();
    // The length comes from the countdown itself, not from the view.
    const int length = options_.countdown().length();
    {
        // Blocked so that setting the slider does not send the same length back through
        // valueChanged.
        const QSignalBlocker quiet(lengthSlider);
        lengthSlider->setValue(length);
    }
    countdownLength->setText(QString::number(length));
    // Refitted each time because the number's width changes with its digits.
    fitToText(countdownLength);
    // Neither button is selected when the settings say neither, which exclusive buttons would not allow.
    for (auto [button, checked] : {std::pair{countdownOnButton, view.countdownOn}, std::pair{countdownOffButton, view.countdownOff}}) {
        button->setAutoExclusive(false);
        button->setChecked(checked);
        button->setAutoExclusive(true);
    }
    captionFontButton->setEnabled(view.captionFontEnabled);
    // The three captions are hidden, while the slider stays visible but disabled.
    for (QWidget* control : {static_cast<QWidget*>(countdownLength), static_cast<QWidget*>(lengthCaption),
                             static_cast<QWidget*>(secondsCaption)})
        control->setVisible(view.countdownControlsShown);
    lengthSlider->setEnabled(view.countdownControlsShown);
    offNotice->setText(qs(view.offNotice));
    // The notice takes its text, face and colour from the view, then is sized before its
    // visibility is set.
    offNotice->setFont(toQFont(view.offNoticeFont));
    setTextColor(offNotice, view.offNoticeFont.color);
    fitToText(offNotice);
    offNotice->setVisible(view.offNoticeShown);

    // Each caption names what the next click will do.
    scrollingTitleBox->setChecked(view.titleScrolling);
    scrollingTitleBox->setText(view.titleScrolling ? QStringLiteral("Izslēgt skrejošo virsrakstu spēles logam.")
                                                   : QStringLiteral("Ieslēgt skrejošo virsrakstu spēles logam."));
    clockBox->setChecked(view.clockShown);
    clockBox->setText(view.clockShown ? QStringLiteral("Slēpt pulksteni.") : QStringLiteral("Rādīt pulksteni."));
}

void OptionsWindow::done(int result)
{
    options_.close();
    SecondaryWindow::done(result);
}

std::optional<FontData> OptionsWindow::askForFont(const FontData& current)
{
    // A fresh dialog is made on the stack for each request and destroyed when this returns.
    FontDialog dialog(this);
    dialog.setCurrent(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Converts the choice using the font the dialog opened at and the screen's pixels per inch.
    return dialog.current(current, pixelsPerInch_);
}

std::optional<Color> OptionsWindow::askForColour(Color current)
{
    QColorDialog dialog(toQColor(current), this);
    // Qt's own dialog is used rather than the desktop's.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The chosen colour comes back converted to the program's Color type. A cancel returns
    // nothing.
    return fromQColor(dialog.selectedColor());
}

std::optional<std::string> OptionsWindow::askForPicture(PictureId id)
{
    const std::filesystem::path& gameFolder = options_.folder();
    // An empty game folder falls back to the process's current directory.
    const QString folder = gameFolder.empty() ? QDir::currentPath() : qs(files::utf8FromPath(gameFolder));
    // Only the backdrop dialog gets a title of its own; the others keep Qt's default.
    QFileDialog dialog(this, id == PictureId::Backdrop ? qs(messages::kBackdropDialogTitle) : QString());
    // ExistingFile lets the player pick exactly one file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(pictureFilters());
    dialog.setDirectory(folder);
    // Preselects the picture's present file name. The view keeps it relative to the game folder at
    // first, which matches the folder opened above.
    dialog.selectFile(qs(options_.view().pictureFiles[static_cast<std::size_t>(id)]));
    // A cancel, or an accept with no file, leaves the picture unchanged by returning nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The first selected path is returned as UTF-8.
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace velmora
