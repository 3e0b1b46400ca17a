// The window on a screen of twice 96 dpi, as at 200 % on Windows or Linux:
// the layout scaled as one, captions the same shape, pictures drawn for it.
#include <QApplication>
#include <QLabel>

#include "tests/ui/window_fixture.h"
#include "ui/controls/classic_look.h"

namespace hatchlex::testing {
namespace {

// Where the caption's ink lies, in the image's own pixels.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The caption as the window draws it on a 96-dpi screen.
QImage atNinetySixDpi(const QLabel& caption)
{
    QLabel reference(caption.text());
    reference.setFont(ClassicLook::instance().fontFor(1));
    reference.setAlignment(caption.alignment());
    reference.resize(caption.size());
    QImage image(caption.size(), QImage::Format_ARGB32);
    reference.render(&image);
    return image;
}

}  // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsItsLayoutAtTwiceTheSize()
    {
        WindowFixture f;
        const QPixmap shot = f.window->grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), QSize(243, 281) * 2);
        QCOMPARE(f.controls.motherLabel->geometry(), QRect(18, 20, 55, 13));
    }

    void captionsAreTwiceAsLargeAndKeepTheirShape()
    {
        WindowFixture f;
        QLabel& caption = *f.controls.motherLabel;
        const QRect once = inkBounds(atNinetySixDpi(caption));
        const QRect twice = inkBounds(caption.grab().toImage());
        QVERIFY2(!once.isEmpty() && !twice.isEmpty(), "no caption drawn");
        // Twice as wide, never wider (a wider caption would be cut); the
        // outline face's capitals stand a little lower than the bitmap's
        // (15 or 14 pixels where the bitmap's doubled take 18). The fault
        // this guards against draws them at half that.
        const bool width = twice.width() <= 2 * once.width() + 2 && twice.width() >= 2 * once.width() * 0.9;
        const bool height = twice.height() <= 2 * once.height() + 2 && twice.height() >= 2 * once.height() * 0.75;
        QVERIFY2(width && height, qPrintable(QStringLiteral("ink %1 x %2 at 96 dpi, %3 x %4 at twice that")
                                                 .arg(once.width())
                                                 .arg(once.height())
                                                 .arg(twice.width())
                                                 .arg(twice.height())));
    }

    void picturesAreDrawnForTheFinerScreen()
    {
        WindowFixture f;
        QCOMPARE(f.controls.eggPicture->picture().devicePixelRatio(), 2.0);
        QCOMPARE(f.controls.eggPicture->picture().size(), QSize(23, 33) * 2);  // picture 0
    }
};

}  // namespace hatchlex::testing

int main(int argc, char** argv)
{
    // Before the application: every screen is then one of twice 96 dpi.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    hatchlex::testing::DisplayScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "display_scale_test.moc"
