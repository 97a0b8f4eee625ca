// A QWidget form of the controls a row-made panel shows, the peer the panel
// benchmarks measure beside our panels: per row of the panel's kind a label
// and a slider with a box, a colour button, two boxes, a check box, picture
// buttons, a combo box, a tab bar, a time or number box or a note; the frame
// block (position, size and lock, or four points) and the key-frame bar
// where the panel has them.
#pragma once

#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ZEAdjustRecords.h"
#include "ZEScale.h"

namespace benchform {

// What a panel is made of, for its form.
struct SShape {
    std::vector<SZE_ADJUST_ROW> rows;
    EZE_ADJUST_BASE base = ZE_ADJ_BASE_PLAIN;
    bool keyBar = false;
    int extraPairs = 0; // pairs beside the rows (a fixed frame's position and size)
};

// One row of the form: a label and the row's controls beside it.
inline QHBoxLayout* Line(QVBoxLayout* column, const QString& label)
{
    auto* line = new QHBoxLayout;
    if (!label.isEmpty())
        line->addWidget(new QLabel(label));
    column->addLayout(line);
    return line;
}

inline QPixmap Picture()
{
    static const QPixmap picture = [] {
        QPixmap p(ZE_ScaleInt(24), ZE_ScaleInt(24));
        p.fill(Qt::darkGray);
        return p;
    }();
    return picture;
}

// The same controls as plain Qt widgets in a form of the panel's width.
inline std::unique_ptr<QWidget> Form(const SShape& shape)
{
    auto form = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(form.get());
    const auto slider = [](QHBoxLayout* line) {
        auto* s = new QSlider(Qt::Horizontal);
        s->setRange(0, 100);
        line->addWidget(s);
        line->addWidget(new QSpinBox);
    };
    const auto pair = [&](const QString& label) {
        QHBoxLayout* line = Line(column, label);
        line->addWidget(new QDoubleSpinBox);
        line->addWidget(new QDoubleSpinBox);
    };
    if (shape.keyBar) {
        QHBoxLayout* line = Line(column, {});
        for (int i = 0; i < 5; ++i) {
            auto* b = new QToolButton;
            b->setIcon(Picture());
            line->addWidget(b);
        }
        line->addWidget(new QSlider(Qt::Horizontal));
    }
    if (shape.base == ZE_ADJ_BASE_RECT) {
        pair(QStringLiteral("Position"));
        pair(QStringLiteral("Size"));
        column->addWidget(new QCheckBox(QStringLiteral("Lock")));
    } else if (shape.base == ZE_ADJ_BASE_POLY) {
        for (int i = 0; i < 4; ++i)
            pair(QStringLiteral("Point %1").arg(i + 1));
    }
    for (int i = 0; i < shape.extraPairs; ++i)
        pair(QStringLiteral("Pair %1").arg(i + 1));
    for (const SZE_ADJUST_ROW& row : shape.rows) {
        const QString label = QString::number(row.label);
        switch (row.kind) {
        case ZE_ADJ_VALUE: slider(Line(column, label)); break;
        case ZE_ADJ_COLOR: Line(column, label)->addWidget(new QPushButton); break;
        case ZE_ADJ_PAIR: pair(label); break;
        case ZE_ADJ_CHECK: column->addWidget(new QCheckBox(label)); break;
        case ZE_ADJ_STRIP: {
            QHBoxLayout* line = Line(column, {});
            for (int i = 0; i < row.count; ++i) {
                auto* b = new QToolButton;
                b->setIcon(Picture());
                b->setCheckable(true);
                line->addWidget(b);
            }
            break;
        }
        case ZE_ADJ_POPUP:
        case ZE_ADJ_COMBO:
        case ZE_ADJ_EASE: {
            auto* combo = new QComboBox;
            for (int i = 0; i < row.count; ++i)
                combo->addItem(QString::number(row.text + i));
            Line(column, label)->addWidget(combo);
            break;
        }
        case ZE_ADJ_TAB: {
            auto* tabs = new QTabBar;
            for (int i = 0; i < row.count; ++i)
                tabs->addTab(QString::number(row.text + i));
            column->addWidget(tabs);
            break;
        }
        case ZE_ADJ_TIME: Line(column, label)->addWidget(new QTimeEdit); break;
        case ZE_ADJ_NUMBER: Line(column, label)->addWidget(new QDoubleSpinBox); break;
        case ZE_ADJ_NOTE: column->addWidget(new QLabel(label)); break;
        case ZE_ADJ_COLOR_TYPE: {
            auto* b = new QPushButton;
            b->setIcon(Picture());
            Line(column, label)->addWidget(b);
            break;
        }
        case ZE_ADJ_HELD: break;
        }
    }
    column->addStretch();
    return form;
}

} // namespace benchform
