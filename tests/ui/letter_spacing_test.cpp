#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/controls/classic_look.h"

namespace hatchlex::testing {

// The blank device pixels between the letters of a caption drawn at the
// scale: where two letters touch there is no gap, so only the run is compared.
QList<int> letterGaps(const QString& caption, qreal scale)
{
    QImage image(QSize(120, 20) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(ClassicLook::instance().fontFor(scale));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 14), caption);
    painter.end();

    QList<int> gaps;
    int blank = -1;  // no ink seen yet
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && blank > 0)
            gaps << blank;
        if (ink)
            blank = 0;
        else if (blank >= 0)
            ++blank;
    }
    return gaps;
}

// Captions at the scales of finer screens must be spaced as the Linux build
// spaces them, on Windows too, where Qt once rounded every letter's advance
// to a whole pixel ("Mom my", "Fem ale").
class LetterSpacingTest : public QObject {
    Q_OBJECT
private slots:
    void lettersStandAsOnLinux_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("gaps");
        // Measured from the Linux build.
        const struct {
            qreal scale;
            const char* caption;
            QList<int> gaps;
        } rows[] = {
            {1.25, "Female", {1, 1, 1, 1}},
            {1.25, "Male", {1, 1, 2}},
            {1.25, "[None]", {2, 1, 1, 2, 1}},
            {1.25, "Z:\\tmp", {2, 2, 1, 1, 2}},
            {1.25, "Community", {2, 2, 2, 1, 1, 2}},
            {1.25, "Mommy", {1, 2, 2, 1}},
            {1.25, "Pimmet", {1, 2, 1, 1, 1}},
            {1.5, "Female", {1, 1, 2, 1}},
            {1.5, "Male", {2, 2, 1}},
            {1.5, "[None]", {3, 1, 2, 1, 1}},
            {1.5, "Z:\\tmp", {2, 2, 2}},
            {1.5, "Community", {1, 1, 2, 1, 2, 2}},
            {1.5, "Mommy", {2, 1, 2, 1}},
            {1.5, "Pimmet", {1, 1, 2, 1, 1}},
            {1.75, "Female", {1, 1, 2, 2, 2}},
            {1.75, "Male", {1, 2, 2}},
            {1.75, "[None]", {3, 2, 1, 2, 1}},
            {1.75, "Z:\\tmp", {2, 3, 1, 1, 3}},
            {1.75, "Community", {1, 2, 2, 2, 3, 2, 2}},
            {1.75, "Mommy", {1, 1, 2, 1}},
            {1.75, "Pimmet", {1, 2, 2, 2, 1}},
            {2, "Female", {2, 2, 3, 2}},
            {2, "Male", {2, 2, 2}},
            {2, "[None]", {3, 2, 2, 1, 1}},
            {2, "Z:\\tmp", {2, 4, 1, 1, 3}},
            {2, "Community", {1, 2, 3, 2, 3, 3, 1}},
            {2, "Mommy", {2, 2, 2, 1}},
            {2, "Pimmet", {1, 3, 3, 2, 1}},
        };
        for (const auto& row : rows)
            QTest::addRow("%s at %g", row.caption, row.scale)
                << row.scale << QString::fromLatin1(row.caption) << row.gaps;
    }

    void lettersStandAsOnLinux()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, caption);
        QFETCH(QList<int>, gaps);
        QCOMPARE(letterGaps(caption, scale), gaps);
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::LetterSpacingTest)
#include "letter_spacing_test.moc"
