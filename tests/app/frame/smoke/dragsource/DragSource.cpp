// Another program dragging files, for the program-level tests: a small
// window at the point given that starts a drag of the files named on the
// command line (text/uri-list) once a button is pressed on it and the
// pointer moves. The tests move the pointer with XTEST; the drag goes
// through Qt's XDND to whatever window lies under the release, as from a
// file manager. The title says how far it came: "QVDragSource" waiting,
// "QVDragSource dragging" once the drag runs, then "QVDragSource over copy"
// or "QVDragSource over none" with the target's latest answer. Exit code 0
// when the drop was taken with a copy, 3 when it was refused or cancelled,
// 2 for bad arguments.
//
//   QVDragSource --at X,Y FILE...
#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWidget>

namespace {

class Source final : public QWidget {
public:
    explicit Source(QList<QUrl> files) : m_files(std::move(files))
    {
        setWindowTitle("QVDragSource");
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x30, 0x80, 0xE0)); }
    void mousePressEvent(QMouseEvent* event) override { m_pressed = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_started || !(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - m_pressed).manhattanLength() < QApplication::startDragDistance())
            return;
        m_started = true;
        auto* mime = new QMimeData;
        mime->setUrls(m_files);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        QObject::connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
            setWindowTitle(action == Qt::CopyAction ? "QVDragSource over copy" : "QVDragSource over none");
        });
        setWindowTitle("QVDragSource dragging");
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "copy" : "none");
        std::fflush(stdout);
        QApplication::exit(done == Qt::CopyAction ? 0 : 3);
    }

private:
    QList<QUrl> m_files;
    QPoint m_pressed;
    bool m_started = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4 || args[1] != "--at") {
        std::fprintf(stderr, "usage: QVDragSource --at X,Y FILE...\n");
        return 2;
    }
    const QStringList at = args[2].split(',');
    bool okX = false, okY = false;
    const QPoint where(at.value(0).toInt(&okX), at.value(1).toInt(&okY));
    if (at.size() != 2 || !okX || !okY) {
        std::fprintf(stderr, "QVDragSource: --at takes X,Y\n");
        return 2;
    }
    QList<QUrl> files;
    for (int i = 3; i < args.size(); ++i)
        files.push_back(QUrl::fromLocalFile(QFileInfo(args[i]).absoluteFilePath()));
    Source source(files);
    // No window manager under the tests' Xvfb: the window goes where it is
    // put, over the program's.
    source.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    source.move(where);
    source.show();
    return QApplication::exec();
}
