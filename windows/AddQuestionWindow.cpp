// The add-question window.
#include "windows/AddQuestionWindow.h"

#include "platform/WindowFrame.h"
#include "platform/FontDialog.h"
#include "platform/Look.h"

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

const QColor kWindowColour(Qt::white);
// The desktop's scroll-bar grey, which marks a control that is not yet open.
const QColor kUnavailableColour(200, 200, 200);

struct AnswerPlace {
    QRect edit;
    QPoint mark;
};

constexpr AnswerPlace kAnswerPlaces[4] = {
    {{24, 26, 169, 23}, {208, 28}},
    {{264, 26, 177, 23}, {456, 32}},
    {{24, 74, 169, 23}, {208, 76}},
    {{264, 74, 177, 23}, {456, 72}},
};

QPushButton* MakeButton(const QString& caption, QWidget* parent, QRect place, const QString& hint = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

// The background a control is drawn on, in every state Qt may draw it in.
void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Button, colour);
    }
    widget->setPalette(palette);
}

} // namespace

AddQuestionWindow::AddQuestionWindow(LuckyGame& game, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jums tiek dota iespēja pievienot spēlei savus jautājumus"), QSize(523, 392), QStringLiteral("Software\\Korvel 6\\Add"), true),
      game_(game)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setFont(pixelFont("MS Sans Serif", 11, false));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, toQColor(clSilver));
    setPalette(silver);

    GroupBox1 = new QGroupBox(QStringLiteral("Jautājums"), this);
    GroupBox1->setGeometry(10, 16, 505, 65);
    GroupBox1->setFont(pixelFont("MS Sans Serif", 13, true));
    Edits[0] = new QLineEdit(GroupBox1);
    Edits[0]->setGeometry(16, 25, 465, 24);
    Edits[0]->setToolTip(QStringLiteral("Šeit ievadiet jautājumu"));
    Edits[0]->setAccessibleName(QStringLiteral("Jautājums"));

    GroupBox2 = new QGroupBox(QStringLiteral("    Atbildes"), this);
    GroupBox2->setGeometry(10, 96, 505, 113);
    FontData frame = FontData::make("Times New Roman", 10, true, clBlack, kBalticCharset);
    frame.setHeight(-13);
    GroupBox2->setFont(toQFont(frame));
    for (std::size_t k = 0; k < 4; ++k) {
        const QString letter(QLatin1Char('A' + static_cast<char>(k)));
        QLineEdit* edit = new QLineEdit(GroupBox2);
        edit->setGeometry(kAnswerPlaces[k].edit);
        edit->setToolTip(QStringLiteral("Vieta vienai no atbildēm"));
        edit->setAccessibleName(QStringLiteral("Atbilde ") + letter);
        Edits[k + 1] = edit;

        auto* mark = new QRadioButton(GroupBox2);
        mark->move(kAnswerPlaces[k].mark);
        mark->resize(mark->sizeHint());
        mark->setToolTip(QStringLiteral("Uzklikšķiniet pareizajai atbildei"));
        mark->setAccessibleName(QStringLiteral("Pareizā atbilde ir ") + letter);
        RadioButtons[k] = mark;
        connect(mark, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                handle([k](QuestionEditor& form) { form.RadioButtonClick(static_cast<int>(k) + 1); });
        });
    }
    for (std::size_t k = 0; k < Edits.size(); ++k)
        connect(Edits[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            handle([k, &text](QuestionEditor& form) { form.EditChange(static_cast<int>(k) + 1, text.toStdString()); });
        });

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(16, 216, 497, 113);
    Button2 = MakeButton(QStringLiteral("&Saglabāt"), Panel1, {90, 40, 321, 25}, QStringLiteral("Saglabā Jūsu ievadīto jautājumu"));

    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setGeometry(146, 224, 233, 21);
    FilterComboBox1->setAccessibleName(QStringLiteral("Jautājumu fails"));
    for (const std::string& caption : kTargetFileCaptions)
        FilterComboBox1->addItem(qs(caption));
    FilterComboBox1->setMaxVisibleItems(kLevelCount);

    Button1 = MakeButton(QStringLiteral("&Jauns"), this, {122, 288, 289, 25});
    Button1->setDefault(true);
    Button4 = MakeButton(QStringLiteral("Mainīt &Fontu"), this, {48, 344, 89, 25});
    Button3 = MakeButton(QStringLiteral("&Aizvērt"), this, {176, 344, 187, 25}, QStringLiteral("Aizvērt programmu"));
    BitBtn1 = MakeButton(QStringLiteral("&Palīdzība"), this, {400, 344, 97, 25});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    FontDialog1 = new FontDialog(this);

    connect(FilterComboBox1, &QComboBox::activated, this,
            [this](int index) { handle([index](QuestionEditor& form) { form.FilterComboBox1Change(index); }); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        handle([](QuestionEditor& form) { form.Button1Click(); });
        Edits[0]->setFocus();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { handle([](QuestionEditor& form) { form.Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { handle([](QuestionEditor& form) { form.Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, &AddQuestionWindow::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { handle([](QuestionEditor& form) { form.BitBtn1Click(); }); });
    setHelp([this] { handle([](QuestionEditor& form) { form.BitBtn1Click(); }); });

    centreOnScreen(*this);
    refresh();
}

void AddQuestionWindow::handle(const std::function<void(QuestionEditor&)>& event)
{
    event(game_.FormAdd);
    refresh();
}

// Whatever the player answers, the edits get the font the dialog holds.
void AddQuestionWindow::Button4Click()
{
    const FontData held = game_.FormAdd.FontDialog1;
    FontDialog1->setCurrent(held);
    std::optional<FontData> chosen;
    if (FontDialog1->exec() == QDialog::Accepted)
        chosen = FontDialog1->current(held, game_.PixelsPerInch);
    handle([&chosen](QuestionEditor& form) { form.Button4Click(chosen); });
}

void AddQuestionWindow::refresh()
{
    const QuestionEditor& form = game_.FormAdd;
    const QFont editFont = toQFont(form.EditFont);
    for (std::size_t k = 0; k < Edits.size(); ++k) {
        QLineEdit* edit = Edits[k];
        const QString text = qs(form.Edits[k]);
        if (edit->text() != text)
            edit->setText(text);
        edit->setFont(editFont);
        edit->setEnabled(form.EditsAvailable[k]);
        SetBackground(edit, form.EditsAvailable[k] ? kWindowColour : kUnavailableColour);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Active, QPalette::Text, toQColor(form.EditFont.color));
        palette.setColor(QPalette::Inactive, QPalette::Text, toQColor(form.EditFont.color));
        edit->setPalette(palette);
    }
    for (std::size_t k = 0; k < RadioButtons.size(); ++k) {
        QRadioButton* mark = RadioButtons[k];
        const bool checked = form.Checked == static_cast<int>(k) + 1;
        if (mark->isChecked() != checked) {
            // Qt refuses to clear the one selected button of a group; the rules clear them all at once.
            const QSignalBlocker quiet(mark);
            mark->setAutoExclusive(false);
            mark->setChecked(checked);
            mark->setAutoExclusive(true);
        }
        mark->setVisible(form.RadioButtonsVisible);
    }
    FilterComboBox1->setEnabled(form.FilterComboBox1Enabled);
    SetBackground(FilterComboBox1, form.FilterComboBox1Available ? kWindowColour : kUnavailableColour);
    if (FilterComboBox1->currentIndex() != form.FilterComboBox1Index)
        FilterComboBox1->setCurrentIndex(form.FilterComboBox1Index);
    Button2->setEnabled(form.Button2Enabled);
}

void AddQuestionWindow::showEvent(QShowEvent* event)
{
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
