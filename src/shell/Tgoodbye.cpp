#include "shell/Tgoodbye.h"

#include "widgets/CentreOnScreen.h"
#include "content/MakerSettings.h"
#include "shell/ShellArt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace {

using Colours::Maroon;

// A piece of a paragraph; emphasised pieces are drawn bold and underlined
// over the plain sentence, optionally in a colour of their own.
struct Run {
    // Plain text, not markup: paragraphHtml() escapes it, so an entity written here would be shown
    // literally.
    QString text;
    bool emphasised = false;
    // Read for emphasised runs alone; a plain run takes the label's own text colour.
    QColor colour = Qt::black;
};

// Joins the runs in order into a single paragraph, adding no blanks between them, so each run must
// carry its own spacing. For example, {"a "}, {"free", true}, {" program"} gives "a ", then a bold
// underlined span in #000000 around "free", then " program".
QString paragraphHtml(std::initializer_list<Run> runs)
{
    // pre-wrap keeps the two blanks after each full stop.
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">");
    for (const Run &run : runs) {
        // Escaping keeps characters such as & and < in a setting from being read as markup.
        const QString text = run.text.toHtmlEscaped();
        if (!run.emphasised) {
            html += text;
            continue;
        }
        // Both values go into one arg() call, which substitutes them together; with chained calls,
        // a "%2" inside the first value would itself be replaced.
        html += QStringLiteral("<span style=\"font-weight:bold; text-decoration:underline; color:%1\">%2</span>")
                    .arg(run.colour.name(), text);
    }
    return html + QStringLiteral("</p>");
}

} // namespace

Tgoodbye::Tgoodbye(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Thank You!"));
    setFixedSize(577, 357);
    UseBookPalette(this);

    const QRect page(12, 12, 545, 282);
    Shape1 = new QFrame(this);
    Shape1->setGeometry(page.translated(7, 7));
    SetColours(Shape1, Qt::black, Qt::black);
    Panel1 = new QFrame(this);
    Panel1->setGeometry(page);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColours(Panel1, Qt::white, Qt::black);

    Image1 = new QLabel(Panel1);
    Image1->setPixmap(ProductIconPixmap(64));
    Image1->setGeometry(16, 16, 64, 64);

    const QFont text = PixelFont(13);
    const QString web = QString::fromUtf8(WebAddressSetting);
    const QString feedback = QString::fromUtf8(FeedbackAddressSetting);
    const int left = 96;
    const int width = page.width() - left - 16;

    Label1 = PageParts::richText(Panel1, QRect(left, 16, width, 38),
                      paragraphHtml({{QStringLiteral("Thank you for trying " QUILLAMY_PRODUCT_NAME ".  "
                                                     "We hope you have enjoyed using our software.")}}),
                      text);
    Label2 = PageParts::richText(Panel1, QRect(left, 62, width, 56),
                      paragraphHtml({{QStringLiteral(QUILLAMY_PRODUCT_NAME " is and always will be a ")},
                                     {QStringLiteral("free"), true},
                                     {QStringLiteral(" program.  You are encouraged to share this program "
                                                     "with as many people as you like. ")}}),
                      text);
    Label3 = PageParts::richText(Panel1, QRect(left, 126, width, 38),
                      paragraphHtml({{QStringLiteral("We would like to hear what you think of this book.  "
                                                     "Please send your comments by e-mail to ")},
                                     {feedback, true},
                                     {QStringLiteral(".")}}),
                      text);
    Label4 = PageParts::richText(Panel1, QRect(left, 172, width, 38),
                      paragraphHtml({{QStringLiteral("Please visit our website at ")},
                                     {web, true, Maroon},
                                     {QStringLiteral(" and tell your friends about " QUILLAMY_PRODUCT_NAME ".")}}),
                      text);
    Label5 = PageParts::richText(Panel1, QRect(left, 222, width, 18), paragraphHtml({{QStringLiteral("Sincerely,")}}), text);
    Label6 = PageParts::richText(Panel1, QRect(left, 242, width, 18),
                      paragraphHtml({{QString::fromUtf8(SignatureSetting)}}), PixelFont(13, true));

    Panel2 = new QLabel(QStringLiteral("Romans 3:23"), this);
    Panel2->setTextFormat(Qt::PlainText);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFont(PixelFont(11));
    Panel2->setGeometry(12, 318, 100, 24);

    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setFont(PixelFont(12, true));
    Button1->setGeometry(467, 314, 90, 30);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tgoodbye::Button1Click);

    CentreOnScreen(this);
}
