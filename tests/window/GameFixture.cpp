/*
 * Builds a main window on fake services rooted in a temporary folder and drives it as a player
 * would, through button clicks, menu actions, key presses and mouse events sent straight to piece
 * views. Pictures are written into the temporary folder, and file choices are queued in the fake
 * services before the button that asks for them is clicked. Mouse helpers take positions in window
 * twips and convert them to each view's own pixels at its magnification. The higher steps build on
 * the lower ones: `dealt` sets the arrangement, then `pictureAndGrid` picks a picture and draws
 * the grid, then the puzzle is cut.
 */
#include "GameFixture.h"

#include "platform/Twips.h"
#include "rules/Geometry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

GameFixture::GameFixture()
{
    // Set before the window is built, so the window and these helpers convert twips with the same
    // scale.
    Twips::setPerPixel(15);
    services.directory = dir.path();
    services.documents = dir.filePath(QStringLiteral("Documents"));
    services.data = dir.filePath(QStringLiteral("data"));
    form = std::make_unique<MainWindow>(services);
    form->resize(1024, 740);
    form->show();
}

GameFixture::~GameFixture() = default;

QAction* GameFixture::item(const char* name) const
{
    return form->findChild<QAction*>(QString::fromLatin1(name));
}

void GameFixture::click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void GameFixture::trigger(const char* itemName)
{
    item(itemName)->trigger();
}

void GameFixture::type(QChar ch, QWidget* focus)
{
    // With no widget given, focus is cleared so the key reaches the window rather than whichever
    // control last held focus.
    QWidget* target = focus ? focus : form.get();
    if (focus)
        focus->setFocus();
    else if (form->focusWidget())
        form->focusWidget()->clearFocus();
    QTest::keyClick(target, ch.toLatin1());
}

QString GameFixture::writePicture(const QString& name, int rows, int columns, int blockW,
                                  int blockH)
{
    return TestPictures::save(dir, name, TestPictures::blocks(rows, columns, blockW, blockH));
}

void GameFixture::pick(const QString& path)
{
    // Queued before the click, so the fake open dialog answers with this path.
    services.openAnswers.push_back(path);
    click(c().pickImageButton);
}

void GameFixture::pictureAndGrid(int rows, int columns, int blockW, int blockH)
{
    pick(writePicture(QStringLiteral("board.bmp"), rows, columns, blockW, blockH));
    c().rowsBox->setText(QString::number(rows));
    c().columnsBox->setText(QString::number(columns));
    click(c().pickGridButton);
}

void GameFixture::setArrangement(int mode)
{
    QAction* items[] = {c().translateOnlyItem, c().rotateItem, c().upsetItem, c().transparentItem};
    // `mode` runs from 1 to 4, in the order of the array above.
    QAction* wanted = items[mode - 1];
    // Triggered only when not already checked, so a repeated call leaves the choice as it was.
    if (!wanted->isChecked()) wanted->trigger();
}

void GameFixture::dealt(int rows, int columns, int arrangement, int blockW, int blockH)
{
    setArrangement(arrangement);
    pictureAndGrid(rows, columns, blockW, blockH);
    click(c().makePuzzleButton);
}

ImageView* GameFixture::piece(int i) const
{
    return form->controls().pieceViews->at(i);
}

namespace {
// On the board as magnified, wherever it is scrolled.
QPointF local(const ImageView* view, QPointF windowTwips)
{
    const double m = Twips::magnificationOf(view);
    // Subtracting the view's position turns a point on the board into one in the view's own
    // coordinates.
    return QPointF(Twips::toPixels(windowTwips.x(), m) - view->x(),
                   Twips::toPixels(windowTwips.y(), m) - view->y());
}
void send(ImageView* view, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The global position is derived from the local one, so handlers reading either see the same
    // point.
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(view, &event);
}
} // namespace

void GameFixture::press(ImageView* view, QPointF windowTwips, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers)
{
    send(view, QEvent::MouseButtonPress, local(view, windowTwips), button, button, modifiers);
}

void GameFixture::moveTo(ImageView* view, QPointF windowTwips, Qt::MouseButtons buttons)
{
    send(view, QEvent::MouseMove, local(view, windowTwips), Qt::NoButton, buttons, Qt::NoModifier);
}

void GameFixture::release(ImageView* view, QPointF windowTwips, Qt::MouseButton button)
{
    // Nothing is held once the button is up, hence `Qt::NoButton` for the held buttons.
    send(view, QEvent::MouseButtonRelease, local(view, windowTwips), button, Qt::NoButton,
         Qt::NoModifier);
}

void GameFixture::drag(int index, QPointF target, bool releaseAfter)
{
    ImageView* view = piece(index);
    // The grab offset is kept from press to move, so a pointer at `target + grab` puts the piece's
    // top left on `target`; for a piece 90 wide and 40 high the offset is (45, 20).
    const QPointF grab(view->width() / 2, view->height() / 2);
    const QPointF start(view->left() + grab.x(), view->top() + grab.y());
    press(view, start, Qt::LeftButton);
    moveTo(view, target + grab);
    if (releaseAfter) release(view, target + grab);
}

QPointF GameFixture::home(int index) const
{
    const GameState& st = form->state();
    return Geometry::slotPosition(index, {st.gridLeft, st.gridTop}, {st.cellWidth, st.cellHeight},
                                  st.columns());
}

bool GameFixture::finishBoard()
{
    const GameState& st = form->state();
    for (int i = 0; i < st.pieceCount; ++i) {
        if (st.piecePlaced[i]) continue;
        // Four presses at most of each kind bring any code to 0.
        for (int press = 0; press < 8 && st.pieceOrientation[i] != 0; ++press) {
            ImageView* view = piece(i);
            const QPointF at(view->left() + view->width() / 2, view->top() + view->height() / 2);
            // The modifier is chosen again before each press from the current code, since each
            // press changes it.
            const auto keys = st.pieceOrientation[i] >= 4 ? Qt::ShiftModifier : Qt::ControlModifier;
            this->press(view, at, Qt::LeftButton, keys);
            release(view, at);
        }
        // A piece still not upright after eight presses means the arrangement forbids the gesture.
        if (st.pieceOrientation[i] != 0) return false;
        drag(i, home(i));
        if (!st.piecePlaced[i]) return false;
    }
    // True only if every piece was placed and the game then reached `Phase::Complete`.
    return st.phase == Phase::Complete;
}

QString GameFixture::savedHalfDone()
{
    dealt(2, 2, 1);
    drag(0, home(0));
    trigger("mSalva");
    // The save is expected next to the picture, with ".tsl" added to its full name.
    return form->state().picturePath + QStringLiteral(".tsl");
}
