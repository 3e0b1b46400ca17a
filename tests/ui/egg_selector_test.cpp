// Stepping through the egg pictures, and the pictures themselves.
#include <numeric>

#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>

#include "ui/controls/picture_box.h"
#include "tests/ui/window_fixture.h"
#include "ui/files/picture_files.h"
#include "pictures/egg_picture_files.h"
#include "pictures/egg_thumbnail.h"

namespace hatchlex::testing {
namespace {

// Gives the middle of the selector's upper half, where the up arrow lies: a height of 20 gives y =
// 5. The point comes from the widget's own size, so no coordinates need changing with the layout.
QPoint UpperArrow(const UpDown& selector)
{
    return {selector.width() / 2, selector.height() / 4};
}

// Multiplied before it is divided: in whole numbers 3 / 4 would be 0, and the click would land on
// the upper arrow.
QPoint LowerArrow(const UpDown& selector)
{
    return {selector.width() / 2, selector.height() * 3 / 4};
}

// The window's index, the selector's position and the drawn picture must all agree, as a step
// could move one and leave another behind. The loaded picture still has its ground, so it is made
// transparent before the comparison. The index is not checked here: picture must be from 0 to 16.
bool Shows(const WindowFixture& f, int picture)
{
    const EggWindowControls& c = f.controls;
    return f.window->eggPictureIndex() == picture && c.eggSelector->position() == picture
           && c.eggPicture->picture() == withTransparentGround(loadEggPictures()[static_cast<std::size_t>(picture)]);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Those that need the window make a new
// WindowFixture, so they start at picture 0 whatever ran before.
class EggSelectorTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsStepOnePictureAtATimeWithinTheRange()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        UpDown& selector = *c.eggSelector;
        QSignalSpy reports(&selector, &UpDown::clicked);

        // At picture 0 there is nothing below: the click must bring neither a report nor another
        // picture.
        QTest::mouseClick(&selector, Qt::LeftButton, {}, LowerArrow(selector));
        QCOMPARE(reports.count(), 0);
        QVERIFY(Shows(f, 0));

        for (int picture = 1; picture <= 16; ++picture) {
            QTest::mouseClick(&selector, Qt::LeftButton, {}, UpperArrow(selector));
            QVERIFY(Shows(f, picture));
        }
        QTest::mouseClick(&selector, Qt::LeftButton, {}, UpperArrow(selector));
        // Sixteen reports for the sixteen steps from 0 to 16; the clicks at either end add none.
        QCOMPARE(reports.count(), 16);
        QVERIFY(Shows(f, 16));

        // Reaching the end does not lock the selector: one step down leads to 15.
        QTest::mouseClick(&selector, Qt::LeftButton, {}, LowerArrow(selector));
        QVERIFY(Shows(f, 15));
    }

    void holdingAnArrowShowsEveryPictureInTurnAndStopsAtTheEnd()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        std::vector<int> seen;
        // Notes the index during the signal. The list must start with 1, not 0, so the window has
        // to have taken the step before this slot runs; Qt calls slots in the order they were
        // connected.
        QObject::connect(c.eggSelector, &UpDown::clicked, [&] { seen.push_back(w.eggPictureIndex()); });
        QTest::mousePress(c.eggSelector, Qt::LeftButton, {}, UpperArrow(*c.eggSelector));
        QTRY_VERIFY_WITH_TIMEOUT(w.eggPictureIndex() == 16, 10000);
        // The arrow stays held past the end for a while: a repeat that still reported there would
        // add a second 16 to the list.
        QTest::qWait(300);
        QTest::mouseRelease(c.eggSelector, Qt::LeftButton, {}, UpperArrow(*c.eggSelector));
        // Picture 0 was on show before the press, so the list expected runs from 1 to 16.
        std::vector<int> everyPicture(16);
        std::iota(everyPicture.begin(), everyPicture.end(), 1);
        QCOMPARE(seen, everyPicture);
        QVERIFY(Shows(f, 16));
    }

    void arrowKeysStepWhileTheSelectorHasTheFocus()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        // From 0 to 1, to 2 and back to 1. keyClick sends the keys straight to the selector, so
        // whether Tab can reach it is checked separately.
        QTest::keyClick(c.eggSelector, Qt::Key_Up);
        QTest::keyClick(c.eggSelector, Qt::Key_Up);
        QTest::keyClick(c.eggSelector, Qt::Key_Down);
        QVERIFY(Shows(f, 1));
        QVERIFY(c.eggSelector->focusPolicy() & Qt::TabFocus);
        QVERIFY(!c.eggSelector->accessibleName().isEmpty());
    }

    void eggPicturesHaveTheirSizesAndEightBitPalettes()
    {
        // Indexed by picture number. Some pictures share a size (0 and 9 are both 23 by 33), so
        // sizes alone would not reveal one stored twice; the inner loop below compares each
        // picture with those before it.
        const QSize sizes[] = {{23, 33}, {23, 32}, {24, 31}, {23, 32}, {24, 31}, {23, 32}, {21, 32}, {25, 31}, {24, 36},
                               {23, 33}, {23, 31}, {22, 29}, {25, 32}, {24, 30}, {25, 30}, {22, 27}, {23, 28}};
        const auto pictures = loadEggPictures();
        for (int i = 0; i < kEggPictureCount; ++i) {
            const QImage& picture = pictures[static_cast<std::size_t>(i)];
            QCOMPARE(picture.size(), sizes[i]);
            QCOMPARE(picture.format(), QImage::Format_Indexed8);
            QCOMPARE(picture.colorCount(), 256);
            // The bottom left pixel is part of the ground, and theGroundOfAPictureIsNotDrawn looks
            // through the picture at this same spot.
            QCOMPARE(picture.pixel(0, picture.height() - 1), qRgb(0, 0, 0));
            for (int j = 0; j < i; ++j)
                QVERIFY(picture != pictures[static_cast<std::size_t>(j)]);
        }
    }

    void glyphAndIconAreInTheirFormats()
    {
        const QImage glyph(QStringLiteral(":/open_glyph.bmp"));
        QCOMPARE(glyph.size(), QSize(32, 16));
        QCOMPARE(glyph.colorCount(), 16);
        QCOMPARE(glyph.pixel(0, 15), qRgb(128, 128, 0));

        // Every size Windows asks for, each with an alpha channel (a corner
        // is see-through) and 32 bits deep by the icon's own directory.
        const std::vector<int> sizes = {16, 24, 32, 48, 64, 256};
        QImageReader icon(QStringLiteral(":/test/hatchlex.ico"));
        QCOMPARE(icon.imageCount(), int(sizes.size()));
        // The reader hands out decoded pictures, not the depth stated in the directory, so the raw
        // bytes are read as well.
        QFile file(QStringLiteral(":/test/hatchlex.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (int i = 0; i < icon.imageCount(); ++i) {
            QVERIFY(icon.jumpToImage(i));
            const QImage picture = icon.read();
            QCOMPARE(picture.size(), QSize(sizes[i], sizes[i]));
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            QVERIFY(qAlpha(picture.pixel(sizes[i] / 2, sizes[i] / 2)) > 0);
            // An icon file has a header of 6 bytes, then an entry of 16 bytes for each picture,
            // with the bit depth at byte 6 of the entry. For i = 2 that is byte 6 + 32 + 6 = 44.
            QCOMPARE(static_cast<unsigned char>(bytes[6 + 16 * i + 6]), 32);
        }
    }

    // File managers and Explorer show each egg as the picture it hatches
    // from, crisp: a drawing enlarged by a whole factor, as large as fits, the
    // finer drawing where both fill the same; below the picture's own size,
    // scaled down smoothly. Drawn without Qt, so compared with Qt's reading.
    void anEggsThumbnailIsItsPictureEnlargedWhole()
    {
        const auto qtImage = [](const Picture& picture) {
            QImage image(picture.width, picture.height, QImage::Format_ARGB32);
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    image.setPixel(x, y, picture.at(x, y));
            return image;
        };
        for (int picture = 0; picture < kEggPictureCount; ++picture) {
            const QImage drawings[] = {withTransparentGround(readPictureBytes(EggPictureFile(picture, true), "bmp")),
                                       withTransparentGround(readPictureBytes(EggPictureFile(picture, false), "bmp"))};
            for (const int size : {128, 256, 1024}) {
                const QImage thumbnail = qtImage(EggThumbnail(picture, size));
                QVERIFY(std::max(thumbnail.width(), thumbnail.height()) <= size);
                int best = 0;
                // Whole-number division gives the largest factor that fits. At size 128 a drawing
                // of 23 by 33 goes 3 times and is 69 wide, while one of 46 by 66 goes once and is
                // 46 wide, so 69 is best.
                for (const QImage& drawing : drawings)
                    best = std::max(best, drawing.width() * (size / std::max(drawing.width(), drawing.height())));
                QCOMPARE(thumbnail.width(), best);
                // The first drawing is tried first, so it wins where both reach the same width. In
                // the example 69 is no multiple of 46, which leaves the second drawing and a
                // factor of 3.
                const QImage& drawing = thumbnail.width() % drawings[0].width() == 0 ? drawings[0] : drawings[1];
                const int factor = thumbnail.width() / drawing.width();
                // Without a transformation mode scaled() repeats pixels and blends nothing, which
                // is what crisp means here.
                QImage expected = drawing.scaled(drawing.size() * factor);
                // QCOMPARE also compares the images' pixel ratios, and the one made by qtImage has
                // 1.
                expected.setDevicePixelRatio(1);
                QCOMPARE(thumbnail, expected);
            }
            for (const int size : {1, 16, 24}) {
                const QImage thumbnail = qtImage(EggThumbnail(picture, size));
                QCOMPARE(std::max(thumbnail.width(), thumbnail.height()), size);
                // Smooth: the edge of the egg is partly transparent, not cut.
                int partial = 0;
                for (int y = 0; y < thumbnail.height(); ++y)
                    for (int x = 0; x < thumbnail.width(); ++x)
                        partial += qAlpha(thumbnail.pixel(x, y)) > 0 && qAlpha(thumbnail.pixel(x, y)) < 255;
                // At size 1 the whole egg is a single pixel, which need not be partly transparent.
                QVERIFY(size == 1 || partial > 0);
            }
        }
        // One past the last picture, and a size with no room for any: both give a null picture.
        QVERIFY(EggThumbnail(kEggPictureCount, 128).isNull());
        QVERIFY(EggThumbnail(0, 0).isNull());
    }

    void theGroundOfAPictureIsNotDrawn()
    {
        WindowFixture f;
        PictureBox& display = *f.controls.eggPicture;
        QImage canvas(display.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::magenta);
        // DrawChildren alone leaves out the widget's background, which would otherwise cover the
        // magenta that has to show through.
        display.render(&canvas, {}, {}, QWidget::DrawChildren);
        const QImage picture = loadEggPictures()[0];
        // The picture is centred in its box, so its pixels are found on the canvas by this offset.
        const QPoint offset((display.width() - picture.width()) / 2, (display.height() - picture.height()) / 2);
        QCOMPARE(canvas.pixel(offset + QPoint(0, picture.height() - 1)), QColor(Qt::magenta).rgb());
        QCOMPARE(canvas.pixel(offset + QPoint(picture.width() / 2, picture.height() / 2)),
                 picture.pixel(picture.width() / 2, picture.height() / 2));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::EggSelectorTest)
#include "egg_selector_test.moc"
