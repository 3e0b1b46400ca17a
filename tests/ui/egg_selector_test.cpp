// Stepping through the egg pictures, and the pictures themselves.
#include <numeric>

#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>

#include "picture_box.h"
#include "window_fixture.h"

namespace hatchlex::testing {
namespace {

QPoint UpperArrow(const UpDown& selector)
{
    return {selector.width() / 2, selector.height() / 4};
}

QPoint LowerArrow(const UpDown& selector)
{
    return {selector.width() / 2, selector.height() * 3 / 4};
}

bool Shows(const TEggWindow& w, int picture)
{
    return w.EggIndex == picture && w.EggSelector->Position() == picture
        && w.EggImageDisplay->Picture() == WithTransparentGround(w.EggBitmaps[static_cast<std::size_t>(picture)]);
}

}  // namespace

class EggSelectorTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsStepOnePictureAtATimeWithinTheRange()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        UpDown& selector = *w.EggSelector;
        QSignalSpy reports(&selector, &UpDown::clicked);

        QTest::mouseClick(&selector, Qt::LeftButton, {}, LowerArrow(selector));
        QCOMPARE(reports.count(), 0);
        QVERIFY(Shows(w, 0));

        for (int picture = 1; picture <= 16; ++picture) {
            QTest::mouseClick(&selector, Qt::LeftButton, {}, UpperArrow(selector));
            QVERIFY(Shows(w, picture));
        }
        QTest::mouseClick(&selector, Qt::LeftButton, {}, UpperArrow(selector));
        QCOMPARE(reports.count(), 16);
        QVERIFY(Shows(w, 16));

        QTest::mouseClick(&selector, Qt::LeftButton, {}, LowerArrow(selector));
        QVERIFY(Shows(w, 15));
    }

    void holdingAnArrowShowsEveryPictureInTurnAndStopsAtTheEnd()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        std::vector<int> seen;
        QObject::connect(w.EggSelector, &UpDown::clicked, [&] { seen.push_back(w.EggIndex); });
        QTest::mousePress(w.EggSelector, Qt::LeftButton, {}, UpperArrow(*w.EggSelector));
        QTRY_VERIFY_WITH_TIMEOUT(w.EggIndex == 16, 10000);
        QTest::qWait(300);
        QTest::mouseRelease(w.EggSelector, Qt::LeftButton, {}, UpperArrow(*w.EggSelector));
        std::vector<int> everyPicture(16);
        std::iota(everyPicture.begin(), everyPicture.end(), 1);
        QCOMPARE(seen, everyPicture);
        QVERIFY(Shows(w, 16));
    }

    void arrowKeysStepWhileTheSelectorHasTheFocus()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        QTest::keyClick(w.EggSelector, Qt::Key_Up);
        QTest::keyClick(w.EggSelector, Qt::Key_Up);
        QTest::keyClick(w.EggSelector, Qt::Key_Down);
        QVERIFY(Shows(w, 1));
        QVERIFY(w.EggSelector->focusPolicy() & Qt::TabFocus);
        QVERIFY(!w.EggSelector->accessibleName().isEmpty());
    }

    void eggPicturesHaveTheirSizesAndEightBitPalettes()
    {
        const QSize sizes[] = {{23, 33}, {23, 32}, {24, 31}, {23, 32}, {24, 31}, {23, 32}, {21, 32}, {25, 31}, {24, 36},
                               {23, 33}, {23, 31}, {22, 29}, {25, 32}, {24, 30}, {25, 30}, {22, 27}, {23, 28}};
        const auto pictures = LoadEggPictures();
        for (int i = 0; i < kEggPictureCount; ++i) {
            const QImage& picture = pictures[static_cast<std::size_t>(i)];
            QCOMPARE(picture.size(), sizes[i]);
            QCOMPARE(picture.format(), QImage::Format_Indexed8);
            QCOMPARE(picture.colorCount(), 256);
            QCOMPARE(picture.pixel(0, picture.height() - 1), qRgb(0, 0, 0));
            for (int j = 0; j < i; ++j)
                QVERIFY(picture != pictures[static_cast<std::size_t>(j)]);
        }
    }

    void glyphAndIconAreInTheirFormats()
    {
        const QImage glyph(QStringLiteral(":/glyphs/open_glyph.bmp"));
        QCOMPARE(glyph.size(), QSize(32, 16));
        QCOMPARE(glyph.colorCount(), 16);
        QCOMPARE(glyph.pixel(0, 15), qRgb(128, 128, 0));

        QImageReader icon(QStringLiteral(":/icons/hatchlex.ico"));
        QCOMPARE(icon.imageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(icon.jumpToImage(i));
            QCOMPARE(icon.read().size(), QSize(32, 32));
        }
        // Qt reads every depth as 32 bits, so the depths come from the icon's directory.
        QFile file(QStringLiteral(":/icons/hatchlex.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<int> depths;
        for (int i = 0; i < 3; ++i)
            depths.push_back(static_cast<unsigned char>(bytes[6 + 16 * i + 6]));
        QCOMPARE(depths, (std::vector<int>{4, 8, 24}));
    }

    void theGroundOfAPictureIsNotDrawn()
    {
        WindowFixture f;
        PictureBox& display = *f.window->EggImageDisplay;
        QImage canvas(display.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::magenta);
        display.render(&canvas, {}, {}, QWidget::DrawChildren);
        const QImage& picture = f.window->EggBitmaps[0];
        const QPoint offset((display.width() - picture.width()) / 2, (display.height() - picture.height()) / 2);
        QCOMPARE(canvas.pixel(offset + QPoint(0, picture.height() - 1)), QColor(Qt::magenta).rgb());
        QCOMPARE(canvas.pixel(offset + QPoint(picture.width() / 2, picture.height() / 2)),
                 picture.pixel(picture.width() / 2, picture.height() / 2));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::EggSelectorTest)
#include "egg_selector_test.moc"
