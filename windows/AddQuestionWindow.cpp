// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The add-question window.
#include "windows/AddQuestionWindow.h"

#include "game/Help.h"
#include "platform/FontDialog.h"
#include "platform/Look.h"
#include "platform/Panel.h"
#include "platform/WindowFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace velmora {

namespace {

// The background of a field or list the player may use. kUnavailableColour marks one that is
// closed.
const QColor kWindowColour(Qt::white);
// The desktop's scroll-bar grey, which marks a control that is not yet open.
const QColor kUnavailableColour(200, 200, 200);

// Where one answer's field and its right-answer button sit, in the answer group's coordinates.
struct AnswerPlace {
    QRect field;
    QPoint mark;
};

// Entries follow answers A … D. A and B fill the top row and C and D the bottom row, each with its
// button to the right of its field.
constexpr AnswerPlace kAnswerPlaces[4] = {
    {{24, 26, 169, 23}, {208, 28}},
    {{264, 26, 177, 23}, {456, 32}},
    {{24, 74, 169, 23}, {208, 76}},
    {{264, 74, 177, 23}, {456, 72}},
};

// A tooltip is set only when a hint is given; an empty hint leaves the button without one.
QPushButton* makeButton(const QString& caption, QWidget* parent, QRect place, const QString& hint = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

// The background a control is drawn on, in every state Qt may draw it in.
void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Covering the Disabled group is needed because a closed field is also disabled. Without it,
    // Qt would draw that field in the style's own disabled colour instead of the grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Button, colour);
    }
    widget->setPalette(palette);
}

} // namespace

AddQuestionWindow::AddQuestionWindow(QuestionEditor& editor, HelpLinks& links, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jums tiek dota iespēja pievienot spēlei savus jautājumus"), QSize(523, 392), QStringLiteral("Software\\Korvel 6\\Add"), true),
      editor_(editor), links_(links)
{
    // Adds a minimize button, and fills the background with silver through the Window role.
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, toQColor(clSilver));
    setPalette(silver);

    questionGroup = new QGroupBox(QStringLiteral("Jautājums"), this);
    questionGroup->setGeometry(10, 16, 505, 65);
    // The question is field 0. The answers become fields 1 … 4 in the loop below, so the editor
    // sees them as 1 for the question and 2 … 5 for A … D.
    fields[0] = new QLineEdit(questionGroup);
    fields[0]->setGeometry(16, 25, 465, 24);
    fields[0]->setToolTip(QStringLiteral("Šeit ievadiet jautājumu"));
    fields[0]->setAccessibleName(QStringLiteral("Jautājums"));

    answerGroup = new QGroupBox(QStringLiteral("    Atbildes"), this);
    answerGroup->setGeometry(10, 96, 505, 113);
    for (std::size_t k = 0; k < 4; ++k) {
        // k 0 … 3 gives the letters A … D for the accessible names.
        const QString letter(QLatin1Char('A' + static_cast<char>(k)));
        auto* field = new QLineEdit(answerGroup);
        field->setGeometry(kAnswerPlaces[k].field);
        field->setToolTip(QStringLiteral("Vieta vienai no atbildēm"));
        field->setAccessibleName(QStringLiteral("Atbilde ") + letter);
        fields[k + 1] = field;

        auto* mark = new QRadioButton(answerGroup);
        mark->move(kAnswerPlaces[k].mark);
        mark->setToolTip(QStringLiteral("Uzklikšķiniet pareizajai atbildei"));
        mark->setAccessibleName(QStringLiteral("Pareizā atbilde ir ") + letter);
        rightAnswerMarks[k] = mark;
        // toggled fires for the button being cleared as well as for the one being checked. Only
        // the checked one reports, as answer 1 … 4.
        connect(mark, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                handle([this, k] { editor_.markRight(static_cast<int>(k) + 1); });
        });
    }
    // textEdited fires only for the player's typing, not for setText in refresh, so redrawing a
    // field never sends its text back to the editor.
    for (std::size_t k = 0; k < fields.size(); ++k)
        connect(fields[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            // The text is captured by reference, which holds because handle runs the handler
            // before the slot returns.
            handle([this, k, &text] { editor_.type(static_cast<int>(k) + 1, text.toStdString()); });
        });

    // The window's fonts are set as it is first shown: Qt loads a font as a group box or a field takes it.
    atFirstShow([this] {
        setFont(pixelFont("MS Sans Serif", 11, false));
        // The question group gets a bold 13-pixel face, and the answer group a Times New Roman
        // font set by height.
        questionGroup->setFont(pixelFont("MS Sans Serif", 13, true));
        FontData groupFont = FontData::make("Times New Roman", 10, true, clBlack, kBalticCharset);
        groupFont.setHeight(-13);
        answerGroup->setFont(toQFont(groupFont));
        // The marks were only moved, never sized. They are sized here, once their group's font is
        // known, so the whole button shows.
        for (QRadioButton* mark : rightAnswerMarks)
            mark->resize(mark->sizeHint());
    });

    savePanel = new Panel(this);
    savePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    savePanel->setGeometry(16, 216, 497, 113);
    saveButton = makeButton(QStringLiteral("&Saglabāt"), savePanel, {90, 40, 321, 25}, QStringLiteral("Saglabā Jūsu ievadīto jautājumu"));

    levelList = new QComboBox(this);
    levelList->setGeometry(146, 224, 233, 21);
    levelList->setAccessibleName(QStringLiteral("Jautājumu fails"));
    // The list's index is the level passed to chooseLevel and compared with view.level in refresh.
    for (const std::string& caption : kTargetFileCaptions)
        levelList->addItem(qs(caption));
    // Lets up to kLevelCount entries show at once when the list opens.
    levelList->setMaxVisibleItems(kLevelCount);

    newButton = makeButton(QStringLiteral("&Jauns"), this, {122, 288, 289, 25});
    newButton->setDefault(true);
    fontButton = makeButton(QStringLiteral("Mainīt &Fontu"), this, {48, 344, 89, 25});
    closeButton = makeButton(QStringLiteral("&Aizvērt"), this, {176, 344, 187, 25}, QStringLiteral("Aizvērt programmu"));
    helpButton = makeButton(QStringLiteral("&Palīdzība"), this, {400, 344, 97, 25});
    atFirstShow([this] { helpButton->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton)); });

    // activated fires only on the player's choice, so refresh's setCurrentIndex does not call
    // chooseLevel back.
    connect(levelList, &QComboBox::activated, this, [this](int index) { handle([this, index] { editor_.chooseLevel(index); }); });
    // Focus goes to the question field after the window is redrawn, so the new entry can be typed
    // at once.
    connect(newButton, &QPushButton::clicked, this, [this] {
        handle([this] { editor_.startNew(); });
        fields[0]->setFocus();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { handle([this] { editor_.save(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { handle([this] { editor_.closeGame(); }); });
    connect(fontButton, &QPushButton::clicked, this, &AddQuestionWindow::askForFont);
    connect(helpButton, &QPushButton::clicked, this, [this] { links_.openHelp(kHelpAddQuestion); });
    setHelp([this] { links_.openHelp(kHelpAddQuestion); });

    centreOnScreen(*this);
    // Draws the editor's state before the first show, so the window never appears blank or out of
    // step with the rules.
    refresh();
}

void AddQuestionWindow::handle(const std::function<void()>& handler)
{
    // The window keeps no state of its own. Every change goes through the editor and is then
    // redrawn from its view.
    handler();
    refresh();
}

// Whatever the player answers, the fields get the font the dialog holds.
void AddQuestionWindow::askForFont()
{
    // The held font is copied before the dialog runs, so the dialog opens at it and it is passed
    // on even if the view changes.
    const FontData held = editor_.view().fontDialog;
    // Qt's font dialog reads every face of the system as it is made; most games never ask for a font.
    if (!fontDialog)
        fontDialog = new FontDialog(this);
    fontDialog->setCurrent(held);
    std::optional<FontData> chosen;
    if (fontDialog->exec() == QDialog::Accepted)
        chosen = fontDialog->current(held, editor_.pixelsPerInch());
    handle([this, &chosen] { editor_.chooseFont(chosen); });
}

void AddQuestionWindow::refresh()
{
    const QuestionEditorView& view = editor_.view();
    const QFont fieldFont = toQFont(view.fieldFont);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        QLineEdit* field = fields[k];
        const QString text = qs(view.fields[k]);
        // setText runs only on a real difference, so the field being typed into keeps its cursor
        // and selection.
        if (field->text() != text)
            field->setText(text);
        // A field lays its text out as it takes a font; that waits for the window's first show.
        if (everShown())
            field->setFont(fieldFont);
        // Enabled state and background follow the same flag, so a closed field is both unusable
        // and grey.
        field->setEnabled(view.fieldsOpen[k]);
        setBackground(field, view.fieldsOpen[k] ? kWindowColour : kUnavailableColour);
        QPalette palette = field->palette();
        // Only the Active and Inactive text colours follow the chosen font. Disabled text keeps
        // the style's own colour.
        palette.setColor(QPalette::Active, QPalette::Text, toQColor(view.fieldFont.color));
        palette.setColor(QPalette::Inactive, QPalette::Text, toQColor(view.fieldFont.color));
        field->setPalette(palette);
    }
    for (std::size_t k = 0; k < rightAnswerMarks.size(); ++k) {
        QRadioButton* mark = rightAnswerMarks[k];
        const bool checked = view.rightAnswer == static_cast<int>(k) + 1;
        if (mark->isChecked() != checked) {
            // Qt refuses to clear the one selected button of a group; the rules clear them all at once.
            const QSignalBlocker quiet(mark);
            mark->setAutoExclusive(false);
            mark->setChecked(checked);
            mark->setAutoExclusive(true);
        }
        // All four marks show or hide together.
        mark->setVisible(view.marksShown);
    }
    levelList->setEnabled(view.levelListEnabled);
    setBackground(levelList, view.levelListOpen ? kWindowColour : kUnavailableColour);
    // Set only on a difference. activated does not fire for a programmatic change in any case.
    if (levelList->currentIndex() != view.level)
        levelList->setCurrentIndex(view.level);
    saveButton->setEnabled(view.saveEnabled);
}

void AddQuestionWindow::showEvent(QShowEvent* event)
{
    // Redrawn before the base class shows the window, so the first frame already matches the
    // editor.
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
