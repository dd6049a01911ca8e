// The options window.
#include "windows/OptionsWindow.h"

#include "platform/FontDialog.h"
#include "platform/Look.h"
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

namespace velmora {

namespace {

QPushButton* MakeButton(const QString& caption, QWidget* parent, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

QLabel* MakeLabel(const QString& caption, QWidget* parent, QPoint place, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(place);
    label->adjustSize();
    return label;
}

QGroupBox* MakeGroup(const QString& caption, QWidget* parent, QRect place)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    return group;
}

// The desktop's own name for a picture's file types, then every type it reads.
QString PictureFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Bitmaps (*.bmp);;Visi attēli (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

OptionsWindow::OptionsWindow(LuckyGame& game, std::function<void()> mainWindowChanged, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jūs varat mainīt dažus spēles uzstādījumus") + QString(33, QLatin1Char(' ')),
                      QSize(489, 465), QStringLiteral("Software\\Korvel 6\\Uzstādījumi"), true, 150),
      game_(game), mainWindowChanged_(std::move(mainWindowChanged))
{
    setFont(pixelFont("MS Sans Serif", 11, false));
    const QFont large = pixelFont("Times New Roman", 19, false);

    GroupBox2 = MakeGroup(QStringLiteral("Taimera Uzstādījumi"), this, {0, 8, 489, 129});
    RadioButton1 = new QRadioButton(QStringLiteral("&Ieslēgts"), GroupBox2);
    RadioButton1->setGeometry(40, 24, 81, 33);
    RadioButton2 = new QRadioButton(QStringLiteral("I&zslēgts"), GroupBox2);
    RadioButton2->setGeometry(40, 56, 81, 17);
    Label2 = MakeLabel(QStringLiteral("Apdomas laiks jautājumam ="), GroupBox2, {184, 40}, large);
    QFont bold = large;
    bold.setBold(true);
    Label1 = MakeLabel(QString(), GroupBox2, {409, 40}, bold);
    Label1->setAccessibleName(QStringLiteral("Apdomas laiks sekundēs"));
    Label3 = MakeLabel(QStringLiteral("sek."), GroupBox2, {440, 40}, large);
    Label4 = MakeLabel(QString(), GroupBox2, {176, 32}, font());
    Label4->hide();
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox2);
    TrackBar1->setGeometry(0, 81, 473, 40);
    TrackBar1->setRange(10, 255);
    TrackBar1->setSingleStep(2);
    TrackBar1->setPageStep(10);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setAccessibleName(QStringLiteral("Apdomas laiks jautājumam"));

    QGroupBox* GroupBox1 = MakeGroup(QStringLiteral("Mainīt Fontu"), this, {0, 160, 185, 137});
    Button2 = MakeButton(QStringLiteral("&Taimera virsrakstam"), GroupBox1, {24, 32, 145, 25});
    Button3 = MakeButton(QStringLiteral("&Jautājumam un atbildēm"), GroupBox1, {16, 88, 153, 25});

    QGroupBox* GroupBox3 = MakeGroup(QStringLiteral("Mainīt  attēlus"), this, {216, 160, 273, 137});
    Pictures[static_cast<std::size_t>(PictureId::Backdrop)] = MakeButton(QStringLiteral("&Fonam"), GroupBox3, {16, 24, 89, 25});
    Pictures[static_cast<std::size_t>(PictureId::FiftyFifty)] = MakeButton(QStringLiteral("&50 : 50"), GroupBox3, {144, 24, 91, 25});
    Pictures[static_cast<std::size_t>(PictureId::Phone)] = MakeButton(QStringLiteral("Z&vans"), GroupBox3, {16, 72, 89, 25});
    Pictures[static_cast<std::size_t>(PictureId::Audience)] = MakeButton(QStringLiteral("Zāl&e"), GroupBox3, {144, 72, 91, 25});

    QGroupBox* GroupBox4 = MakeGroup(QStringLiteral("Mainīt krāsas naudas rindām"), this, {8, 304, 473, 57});
    Button10 = MakeButton(QStringLiteral("Zū&došajām"), GroupBox4, {24, 24, 177, 25});
    Button1 = MakeButton(QStringLiteral("Nezūd&ošajām"), GroupBox4, {232, 24, 185, 25});

    QGroupBox* GroupBox5 = MakeGroup(QString(), this, {16, 360, 457, 41});
    CheckBox1 = new QCheckBox(GroupBox5);
    CheckBox1->setGeometry(16, 16, 241, 17);
    CheckBox2 = new QCheckBox(GroupBox5);
    CheckBox2->setGeometry(280, 16, 169, 17);

    auto* Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(16, 408, 457, 41);
    BitBtn2 = MakeButton(QStringLiteral("&Labi"), Panel1, {56, 8, 75, 25});
    BitBtn2->setDefault(true);
    BitBtn1 = MakeButton(QStringLiteral("At&celt"), Panel1, {192, 8, 75, 25});
    BitBtn3 = MakeButton(QStringLiteral("&Palīdzība"), Panel1, {320, 8, 75, 25});

    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) { handle([this, position] { game_.OpcijasTrackBar1Change(position); }); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { handle([this] { game_.OpcijasRadioButton1Click(); }); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { handle([this] { game_.OpcijasRadioButton2Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        const std::optional<FontData> chosen = chooseFont(game_.Opcijas.FontDialog1);
        handle([this, &chosen] { game_.OpcijasButton2Click(chosen); });
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        const std::optional<FontData> chosen = chooseFont(game_.Opcijas.FontDialog2);
        handle([this, &chosen] { game_.OpcijasButton3Click(chosen); });
    });
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        connect(Pictures[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, id] {
            const std::optional<std::string> chosen = choosePicture(id);
            handle([this, id, &chosen] { game_.OpcijasPictureButtonClick(id, chosen); });
        });
    }
    connect(Button10, &QPushButton::clicked, this, [this] {
        const std::optional<Color> chosen = chooseColor(game_.Opcijas.ColorDialog1);
        handle([this, &chosen] { game_.OpcijasButton10Click(chosen); });
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        const std::optional<Color> chosen = chooseColor(game_.Opcijas.ColorDialog2);
        handle([this, &chosen] { game_.OpcijasButton1Click(chosen); });
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { handle([this, checked] { game_.OpcijasCheckBox1Click(checked); }); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool checked) { handle([this, checked] { game_.OpcijasCheckBox2Click(checked); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        handle([this] { game_.OpcijasBitBtn2Click(); });
        accept();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    setHelp([this] { game_.FormHelp(kHelpOptions); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { game_.FormHelp(kHelpOptions); });
    refresh();
}

void OptionsWindow::handle(const std::function<void()>& handler)
{
    handler();
    refresh();
    if (mainWindowChanged_)
        mainWindowChanged_();
}

void OptionsWindow::refresh()
{
    const OptionsState& options = game_.Opcijas;
    {
        const QSignalBlocker blocker(TrackBar1);
        TrackBar1->setValue(options.TrackBar1Position);
    }
    Label1->setText(QString::number(options.TrackBar1Position));
    Label1->adjustSize();
    // Neither option is selected when the settings say neither, which exclusive buttons would not allow.
    for (auto [button, checked] : {std::pair{RadioButton1, options.RadioButton1}, std::pair{RadioButton2, options.RadioButton2}}) {
        button->setAutoExclusive(false);
        button->setChecked(checked);
        button->setAutoExclusive(true);
    }
    Button2->setEnabled(options.Button2Enabled);
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
        control->setVisible(options.CountdownControlsShown);
    TrackBar1->setEnabled(options.CountdownControlsShown);
    Label4->setText(qs(options.Label4Caption));
    Label4->setFont(toQFont(options.Label4Font));
    setTextColor(Label4, options.Label4Font.color);
    Label4->adjustSize();
    Label4->setVisible(options.Label4Visible);

    // Each caption names what the next click will do.
    CheckBox1->setChecked(options.CheckBox1);
    CheckBox1->setText(options.CheckBox1 ? QStringLiteral("Izslēgt skrejošo virsrakstu spēles logam.")
                                         : QStringLiteral("Ieslēgt skrejošo virsrakstu spēles logam."));
    CheckBox2->setChecked(options.CheckBox2);
    CheckBox2->setText(options.CheckBox2 ? QStringLiteral("Slēpt pulksteni.") : QStringLiteral("Rādīt pulksteni."));
}

void OptionsWindow::done(int result)
{
    game_.OpcijasFormClose();
    SecondaryWindow::done(result);
}

std::optional<FontData> OptionsWindow::chooseFont(const FontData& current)
{
    FontDialog dialog(this);
    dialog.setCurrent(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.current(current, game_.PixelsPerInch);
}

std::optional<Color> OptionsWindow::chooseColor(Color current)
{
    QColorDialog dialog(toQColor(current), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::optional<std::string> OptionsWindow::choosePicture(PictureId id)
{
    const QString folder = game_.Folder().empty() ? QDir::currentPath() : qs(files::utf8FromPath(game_.Folder()));
    QFileDialog dialog(this, id == PictureId::Backdrop ? qs(kBackdropDialogTitle) : QString());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(PictureFilters());
    dialog.setDirectory(folder);
    dialog.selectFile(qs(game_.Opcijas.PictureDialogs[static_cast<std::size_t>(id)]));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace velmora
