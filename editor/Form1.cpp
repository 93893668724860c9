/*
 * Builds the editor's main window by hand: fixed border panels, a stack of palette pages chosen by
 * kind, command buttons, and a scroll box that holds the drawing control. Every button click,
 * palette press and board press runs through Guarded, which shows any std::exception in the host's
 * error box and then copies the model's caption, size label, page and surface size onto the
 * widgets. The layout must exist before the picture lists are bound to the drawing control, and
 * the control initialises only on the first show, after FormShow. On destruction the control is
 * finalised before the model's lists go.
 */
#include "editor/Form1.h"

#include <QToolButton>

#include <exception>

#include "editor/Look.h"

namespace velkaris::editor {

namespace {

// Thicknesses of the four border panels; the board's scroll box takes the middle, 700 - 106 - 130
// = 464 by 493 - 10 - 8 = 475 pixels.
constexpr int kPanelWidthLeft = 106;
constexpr int kPanelWidthRight = 130;
constexpr int kPanelHeightTop = 10;
constexpr int kPanelHeightBottom = 8;
constexpr int kKindPanelHeight = 58;
// The palettes' buttons and glyphs share the standard scheme's button face.
const QColor kButtonFace{QRgb{kButtonFaceRgb}};

// The colour goes on both the box and its viewport, and the viewport fills its background, so the
// area the content does not cover shows it. The content keeps the size it is given, and the box
// scrolls when that is larger.
QScrollArea* MakeScrollBox(QWidget* parent, const QString& name, const QRect& geometry, const QColor& color)
{
    auto* box = new QScrollArea(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setWidgetResizable(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, color);
    box->setPalette(palette);
    box->viewport()->setAutoFillBackground(true);
    box->viewport()->setPalette(palette);
    return box;
}

}  // namespace

TForm1::TForm1(EditorHost& host, std::string programFolder)
    : Model(host, std::move(programFolder)), DXTimer1([this] { DXTimer1Timer(); }), host_(host)
{
    // CustomizeWindowHint drops the default hints, so the title bar shows only the title, minimise
    // and maximise, and no close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    move(92, 80);
    setFont(EditorFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kButtonFace);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    BuildLayout();
    // Binding needs DXDraw1, which BuildLayout creates. Each kind page has one image list, bound
    // in page order.
    for (std::size_t page = 0; page < kKindPages.size(); ++page) {
        DXDraw1->BindPictures(Model.ImageList(page));
    }
    DXDraw1->OnInitialize = [this] { DXDraw1Initialize(); };
    DXDraw1->OnFinalize = [this] { DXDraw1Finalize(); };
    // Board presses go through Guarded like the buttons, so an error shows in the box and the
    // state is shown after it.
    DXDraw1->OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
        Guarded([&] { DXDraw1MouseDown(button, x, y); });
    };
    // The model's construction was the grid reset at 15 x 15.
    ShowModelState();
}

TForm1::~TForm1()
{
    // The drawing control outlives the model it draws: let go of the model's lists first.
    DXDraw1->Finalize();
    // Clearing the callback drops the lambda that points at this window. The control is a child
    // widget, so QWidget's destructor destroys it only after Model and the other members are gone.
    DXDraw1->OnFinalize = nullptr;
}

void TForm1::BuildLayout()
{
    Panel1 = MakePanel(this, "Panel1", {0, 0, kClientWidth, kPanelHeightTop});
    Panel4 = MakePanel(this, "Panel4", {0, kClientHeight - kPanelHeightBottom, kClientWidth, kPanelHeightBottom});
    const int middleHeight = kClientHeight - kPanelHeightTop - kPanelHeightBottom;
    Panel3 = MakePanel(this, "Panel3", {0, kPanelHeightTop, kPanelWidthLeft, middleHeight});
    Panel2 = MakePanel(this, "Panel2",
                       {kClientWidth - kPanelWidthRight, kPanelHeightTop, kPanelWidthRight, middleHeight});
    // Panel6 sits at the top of the right panel and holds the kind buttons; Notebook1 fills the
    // rest below it, from y = 58.
    Panel6 = MakePanel(Panel2, "Panel6", {0, 0, kPanelWidthRight, kKindPanelHeight});

    oxButton1 = MakeCommandButton(Panel3, "oxButton1", QStringLiteral("NewLevel"), {15, 6, 75, 25});
    oxButton2 = MakeCommandButton(Panel3, "oxButton2", QStringLiteral("SaveLevel"), {15, 36, 75, 25});
    oxButton8 = MakeCommandButton(Panel3, "oxButton8", QStringLiteral("Save As..."), {15, 66, 75, 25});
    oxButton6 = MakeCommandButton(Panel3, "oxButton6", QStringLiteral("OpenLevel"), {15, 96, 75, 25});
    Label1 = MakeLabel(Panel3, "Label1", QString(), 33, 147);
    oxButton7 = MakeCommandButton(Panel3, "oxButton7", QStringLiteral("GridSize"), {15, 165, 75, 25});
    oxButton11 = MakeCommandButton(Panel3, "oxButton11", QStringLiteral("About"), {15, 414, 75, 25});
    oxButton9 = MakeCommandButton(Panel3, "oxButton9", QStringLiteral("Close"), {15, 444, 75, 25});
    oxButton3 = MakeCommandButton(Panel6, "oxButton3", QStringLiteral("Land"), {3, 3, 40, 25});
    oxButton4 = MakeCommandButton(Panel6, "oxButton4", QStringLiteral("Ball"), {45, 3, 40, 25});
    oxButton12 = MakeCommandButton(Panel6, "oxButton12", QStringLiteral("Surface"), {86, 3, 43, 25});
    oxButton10 = MakeCommandButton(Panel6, "oxButton10", QStringLiteral("Object Ball"), {3, 30, 126, 25});
    oxButton5 = MakeCommandButton(Panel6, "oxButton5", QStringLiteral("Other"), {123, 0, 40, 25});
    oxButton5->setVisible(false);

    OnClick(oxButton1, [this] { oxButton1Click(); });
    OnClick(oxButton2, [this] { oxButton2Click(); });
    OnClick(oxButton8, [this] { oxButton8Click(); });
    OnClick(oxButton6, [this] { oxButton6Click(); });
    OnClick(oxButton7, [this] { oxButton7Click(); });
    OnClick(oxButton11, [this] { oxButton11Click(); });
    OnClick(oxButton9, [this] { oxButton9Click(); });
    OnClick(oxButton3, [this] { oxButton3Click(); });
    OnClick(oxButton4, [this] { oxButton4Click(); });
    OnClick(oxButton12, [this] { oxButton12Click(); });
    OnClick(oxButton10, [this] { oxButton10Click(); });
    OnClick(oxButton5, [this] { oxButton5Click(); });

    // Pages are appended in kKindPages order, so the same index names the same kind in Notebook1,
    // ScrollBoxes and PaletteGroups.
    Notebook1 = new QStackedWidget(Panel2);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(0, kKindPanelHeight, kPanelWidthRight, middleHeight - kKindPanelHeight);
    for (std::size_t page = 0; page < kKindPages.size(); ++page) {
        auto* pageWidget = new QWidget;
        pageWidget->setObjectName(QString::fromLatin1(kKindPages[page].Page.data(),
                                                      static_cast<qsizetype>(kKindPages[page].Page.size())));
        Notebook1->addWidget(pageWidget);
        QScrollArea* box = MakeScrollBox(pageWidget,
                                         QString::fromLatin1(kKindPages[page].ScrollBox.data(),
                                                             static_cast<qsizetype>(kKindPages[page].ScrollBox.size())),
                                         {0, 0, Notebook1->width(), Notebook1->height()}, kButtonFace);
        // Only the floor palette has a border.
        box->setFrameShape(page == kSurfacePageIndex ? QFrame::Box : QFrame::NoFrame);
        ScrollBoxes[page] = box;
        // Parented to its box, the group is deleted with it. Being exclusive, it lets at most one
        // button per palette stay checked.
        PaletteGroups[page] = new QButtonGroup(box);
        PaletteGroups[page]->setExclusive(true);
    }

    ScrollBox110 = MakeScrollBox(this, QStringLiteral("ScrollBox110"),
                                 {kPanelWidthLeft, kPanelHeightTop, kClientWidth - kPanelWidthLeft - kPanelWidthRight,
                                  middleHeight},
                                 Qt::black);
    ScrollBox110->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget puts it under ScrollBox110's viewport. Since the box
    // does not resize its widget, the control keeps the surface size SetSurfaceSize gives it.
    DXDraw1 = new DrawSurface(nullptr, Model);
    ScrollBox110->setWidget(DXDraw1);
}

void TForm1::BuildPaletteButtons(const std::vector<Palette>& palettes)
{
    for (const Palette& palette : palettes) {
        std::size_t page = 0;
        // A palette is matched to its page by scroll box name, and a palette that names no page is
        // skipped whole.
        while (page < kKindPages.size() && kKindPages[page].ScrollBox != palette.ScrollBox) {
            ++page;
        }
        if (page == kKindPages.size()) {
            continue;
        }
        auto* content = new QWidget;
        int bottom = 0;
        QFont font = EditorFont();
        for (const PaletteButton& planned : palette.Buttons) {
            auto* button = new QToolButton(content);
            button->setObjectName(QString::fromStdString(planned.Name));
            button->setText(QString::fromStdString(planned.Caption));
            button->setGeometry(planned.Left, planned.Top, planned.Width, planned.Height);
            button->setCheckable(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setFont(font);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            if (planned.Glyph) {
                // The QImage only wraps the glyph's pixels, 4 bytes each with a row pitch of width
                // * 4. copy() gives the pixmap its own data, so the icon does not depend on the
                // glyph's buffer.
                const QImage glyph(reinterpret_cast<const uchar*>(planned.Glyph->pixels.data()), planned.Glyph->width,
                                   planned.Glyph->height, planned.Glyph->width * 4, QImage::Format_RGB32);
                button->setIcon(QIcon(QPixmap::fromImage(glyph.copy())));
                button->setIconSize({kGlyphSize, kGlyphSize});
            }
            // Buttons that are not clickable still join the exclusive group.
            PaletteGroups[page]->addButton(button);
            if (planned.Clickable) {
                QObject::connect(button, &QToolButton::clicked, this,
                                 [this, button] { Guarded([&] { PaletteButtonClick(button); }); });
            }
            // bottom tracks the lowest edge. For example, buttons at top 0 and 40, each 36 high,
            // give 76, which becomes the content's height. The box scrolls when the content is
            // taller than the page.
            bottom = std::max(bottom, planned.Top + planned.Height);
        }
        QPalette colours = content->palette();
        colours.setColor(QPalette::Window, kButtonFace);
        colours.setColor(QPalette::Button, kButtonFace);
        colours.setColor(QPalette::ButtonText, Qt::black);
        content->setPalette(colours);
        content->setAutoFillBackground(true);
        content->resize(kPaletteButtonLeft + kPaletteButtonWidth, bottom);
        ScrollBoxes[page]->setWidget(content);
    }
}

void TForm1::ShowModelState()
{
    const EditorState& state = Model.State;
    setWindowTitle(QString::fromStdString(state.Caption));
    Label1->setText(QString::fromStdString(state.SizeLabel));
    Label1->adjustSize();
    // An active page that names no kind page leaves the notebook on the page it showed.
    if (const auto page = KindPageIndex(state.ActivePage)) {
        Notebook1->setCurrentIndex(static_cast<int>(*page));
    }
    // SetSurfaceSize returns at once when the size is unchanged, so calling it after every handler
    // costs nothing then.
    DXDraw1->SetSurfaceSize(state.SurfaceWidth, state.SurfaceHeight);
}

template <class Handler>
void TForm1::Guarded(Handler&& handler)
{
    // Only std::exception is caught and shown; anything else leaves Guarded without showing the
    // state.
    try {
        handler();
    } catch (const std::exception& error) {
        host_.ShowMessage(MessageKind::Error, error.what());
    }
    // The state is shown whether the handler finished or threw, so changes made before an error
    // also appear.
    ShowModelState();
}

template <class Handler>
void TForm1::OnClick(QPushButton* button, Handler handler)
{
    // The handler is copied into the connection and runs through Guarded on each click.
    QObject::connect(button, &QPushButton::clicked, this, [this, handler] { Guarded(handler); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show does the work below; later show events pass through.
    if (shown_) {
        return;
    }
    shown_ = true;
    // FormShow and Initialize are guarded separately, so an error in FormShow is shown and the
    // control still initialises.
    Guarded([this] { FormShow(); });
    // The drawing control initialises once the window is first on screen, after the show.
    Guarded([this] { DXDraw1->Initialize(); });
    activateWindow();
}

}  // namespace velkaris::editor
