/*
 * Makes the tone, the picture and the video on demand and remembers each result by folder name.
 * The public functions hand a folder, a file name and a writer to Made, which creates the shared
 * temporary folder on first use and runs a folder's writer once, even if it fails. Releasing drops
 * the paths and the files together, so a path handed out earlier is then dead.
 */
#include "ShotMedia.h"

#include <cmath>
#include <map>
#include <memory>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

bool WriteTone(const QString& path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // For 12 s this is 529200 samples, or 1058400 bytes at two bytes each.
    const int rate = 44100, samples = rate * seconds;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes and the samples, 1058436
    // for 12 s.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // Loudness swings between 0.15 and 0.95, so the peak is 28500 and fits a qint16.
        const double loud = 0.15 + 0.8 * std::fabs(std::sin(t * 1.7));
        out << qint16(std::lround(loud * 30000 * std::sin(2 * M_PI * 330 * t)));
    }
    return true;
}

bool WritePicture(const QString& path)
{
    QImage picture(320, 180, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    // Multiplying before dividing spreads the rounding: the bars start at 0, 45, 91, 137, 182, 228
    // and 274. The extra pixel of width closes the gaps, and the last bar ends at exactly 320.
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * 320 / 7, 0, 320 / 7 + 1, 180), bars[i]);
    painter.end();
    return picture.save(path, "PNG");
}

bool WriteVideo(const QString& path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=160x90:rate=25"),
                  QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), path});
    // A missing ffmpeg, a run of over 60 s, a crash and a nonzero exit code all count as failure.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

struct ShotMedia {
    QTemporaryDir dir;
    std::map<QString, QString> made; // by folder: the file's path, or empty when it failed
};

std::unique_ptr<ShotMedia> g_media;

// The file name in a sub-folder of the run's (so that clips keep their
// names), written by write on the first ask.
template <typename Write>
QString Made(const QString& folder, const QString& name, Write write)
{
    if (!g_media)
        g_media = std::make_unique<ShotMedia>();
    // An empty path is a hit too, so a failed writer is not run again.
    if (auto found = g_media->made.find(folder); found != g_media->made.end())
        return found->second;
    QString path;
    if (g_media->dir.isValid() && QDir(g_media->dir.path()).mkpath(folder)) {
        const QString candidate = g_media->dir.filePath(folder + QLatin1Char('/') + name);
        if (write(candidate))
            path = candidate;
    }
    g_media->made[folder] = path;
    return path;
}

} // namespace

QString ZE_ShotPattern(int seconds)
{
    // The length is part of the folder name, so 5 and 12 seconds give two files, both called
    // pattern.mp4.
    return Made(QStringLiteral("pattern%1").arg(seconds), QStringLiteral("pattern.mp4"),
                [seconds](const QString& path) { return WriteVideo(path, seconds); });
}

QString ZE_ShotTone()
{
    return Made(QStringLiteral("tone"), QStringLiteral("tone.wav"),
                [](const QString& path) { return WriteTone(path, 12); });
}

QString ZE_ShotBars()
{
    return Made(QStringLiteral("bars"), QStringLiteral("bars.png"), WritePicture);
}

void ZE_ReleaseShotMedia() { g_media.reset(); }
