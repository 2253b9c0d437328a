/*
 * Builds the word-density window, runs the analysis on the shared engine and shows the result as
 * rows of a three-column grid. The options are read from the widgets only when an analysis starts,
 * through optionsFromWidgets. The result is kept in result_, so showResult, the status line and a
 * later copyToOptimizer all work from the last run. A run emits engineBusy before it touches the
 * engine and again after it ends, and only after that may it pass the keywords on through
 * optimizerFilled. A mouse release on the grid opens a menu that sends the current row's phrase
 * through optimizerKeywordAdded.
 */
#include "ui/services/densitywindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"

namespace quorvel {
namespace {

// A group of exclusive choices with ids 0, 1, 2… in the order given.
QButtonGroup* addChoices(QGroupBox* box, const QStringList& captions) {
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], box);
        // Each button's id is its index, so three captions give ids 0, 1 and 2 in the order they
        // are listed.
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // The captions must not be empty, because button(0) is used here. The first choice starts
    // checked, so checkedId() never returns -1 before the user picks something.
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

DensityWindow::DensityWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Определение плотности слов")) {
    setObjectName(QStringLiteral("densityWindow"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Текст для анализа"), this));
    text_ = new QPlainTextEdit(this);
    left->addWidget(text_, 1);
    auto* take = new QPushButton(QStringLiteral("Взять текст из главного окна"), this);
    auto* give = new QPushButton(QStringLiteral("Скопировать текст в главное окно"), this);
    auto* textButtons = new QVBoxLayout; // one above the other: the window fits 800 px
    textButtons->addWidget(take);
    textButtons->addWidget(give);
    left->addLayout(textButtons);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* wordsBox = new QGroupBox(QStringLiteral("Анализировать"), this);
    words_ = addChoices(wordsBox, {QStringLiteral("Одно слово"), QStringLiteral("Два слова"),
                                   QStringLiteral("Три слова")});
    auto* lengthBox = new QGroupBox(QStringLiteral("Не анализировать слова менее"), this);
    minLength_ =
        addChoices(lengthBox, {QStringLiteral("Трех символов"), QStringLiteral("Четырех символов"),
                               QStringLiteral("Пяти сиволов")});
    auto* choices = new QHBoxLayout;
    choices->addWidget(wordsBox);
    choices->addWidget(lengthBox);
    right->addLayout(choices);

    numbers_ = new QCheckBox(QStringLiteral("Учитывать числа"), this);
    right->addWidget(numbers_);
    auto* overRow = new QHBoxLayout;
    overRow->addWidget(new QLabel(QStringLiteral("Выписывать если есть более"), this));
    over_ = new QSpinBox(this);
    // The value goes unchanged into DensityOptions::over, so over is always between 0 and 5.
    over_->setRange(0, 5);
    overRow->addWidget(over_);
    overRow->addWidget(new QLabel(QStringLiteral("повторов"), this));
    overRow->addStretch(1);
    right->addLayout(overRow);
    autoCopy_ =
        new QCheckBox(QStringLiteral("Копировать результат в оптимизатор и открыть."), this);
    right->addWidget(autoCopy_);
    analyze_ = new QPushButton(QStringLiteral("Анализ"), this);
    right->addWidget(analyze_);

    right->addWidget(new QLabel(QStringLiteral("Результат"), this));
    // showResult fills the three columns with phrase, count and density. The phrase column takes
    // the spare width, and the other two fit their contents.
    grid_ = new QTableWidget(0, 3, this);
    grid_->setHorizontalHeaderLabels(fromCp1251(densitytext::gridHeaders()));
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    grid_->verticalHeader()->hide();
    // The rows are read-only and only one can be selected, so currentRow() names exactly the row
    // that the pop-up menu acts on.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A table's mouse events arrive at its viewport, not at the table itself, so the filter is
    // installed there. See eventFilter.
    grid_->viewport()->installEventFilter(this);
    right->addWidget(grid_, 1);
    auto* copy = new QPushButton(
        QStringLiteral(
            "Скопировать результат анализа в  ''Оптимизатор текста'' и открыть для работы"),
        this);
    right->addWidget(copy);
    status_ = new QLabel(this);
    right->addWidget(status_);
    layout->addLayout(right, 1);

    gridMenu_ = new QMenu(this);
    gridMenu_->addAction(QStringLiteral("Дабавить в оптимизатор текста"), this,
                         &DensityWindow::addCurrentRowToOptimizer);

    connect(take, &QPushButton::clicked, this, &DensityWindow::takeMainText);
    connect(give, &QPushButton::clicked, this, &DensityWindow::giveMainText);
    connect(analyze_, &QPushButton::clicked, this, &DensityWindow::analyze);
    connect(copy, &QPushButton::clicked, this, &DensityWindow::copyToOptimizer);

    resize(800, 600);
    // The window opens holding a copy of the main window's upper text.
    takeMainText();
}

void DensityWindow::loadSettings() {
    position_.load(host_.settings());
    placeAt(position_);
}

void DensityWindow::saveSettings() {
    notePosition(position_);
    position_.save(host_.settings());
}

// ServiceWindows calls this when another window claims or frees the engine. Only the analysis
// button depends on it.
void DensityWindow::setEngineFree(bool free) {
    analyze_->setEnabled(free);
}

void DensityWindow::takeMainText() {
    takeUpperText(text_);
}

void DensityWindow::giveMainText() {
    giveUpperText(text_->toPlainText());
}

DensityOptions DensityWindow::optionsFromWidgets() const {
    DensityOptions options;
    // addChoices numbered the buttons in caption order, so checkedId() is 0 to 2 here.
    options.words = DensityOptions::wordsFromIndex(words_->checkedId());
    options.minLength = DensityOptions::minLengthFromIndex(minLength_->checkedId());
    options.numbers = numbers_->isChecked();
    options.over = over_->value();
    options.copyToOptimizer = autoCopy_->isChecked();
    return options;
}

void DensityWindow::analyze() {
    // Refuses to start while a run of this window is going, or while the main window or another
    // service holds the engine.
    if (working_ || !host_.engineIdle())
        return;
    working_ = true;
    // This is emitted before the engine is used, so ServiceWindows can disable the other windows
    // and claim the engine for this one.
    emit engineBusy(true);
    analyze_->setEnabled(false);
    // The old rows are removed first, so the grid never mixes the previous run with this one.
    grid_->setRowCount(0);
    status_->setText(fromCp1251(densitytext::statusWorking()));
    const DensityOptions options = optionsFromWidgets();
    // The result is stored in result_. showResult reads it now, and copyToOptimizer reads it
    // whenever it is called later.
    result_ = analyzeDensity(host_.engine(), toEngineText(text_->toPlainText()), options);
    showResult();
    analyze_->setEnabled(true);
    working_ = false;
    emit engineBusy(false);
    // The automatic copy happens only after the engine is released. Whether it applies is decided
    // by the result together with the options of this run.
    if (result_.copiesToOptimizer(options))
        copyToOptimizer();
}

void DensityWindow::showResult() {
    // Rows are sized first, then setItem fills each one. The table owns the items it is given.
    grid_->setRowCount(static_cast<int>(result_.rows.size()));
    int row = 0;
    for (const DensityRow& r : result_.rows) {
        grid_->setItem(row, 0, new QTableWidgetItem(fromCp1251(r.phrase)));
        grid_->setItem(row, 1, new QTableWidgetItem(QString::number(r.count)));
        grid_->setItem(row, 2, new QTableWidgetItem(fromCp1251(r.density)));
        ++row;
    }
    status_->setText(fromCp1251(result_.statusText()));
}

void DensityWindow::copyToOptimizer() {
    // Sends the keywords of the last analysis together with the text as it is now, which may have
    // been edited since that analysis.
    emit optimizerFilled(fromCp1251(result_.optimizerKeywords()), text_->toPlainText());
}

void DensityWindow::addCurrentRowToOptimizer() {
    // With no current row, currentRow() is -1 and item() returns null, so nothing is sent.
    const QTableWidgetItem* item = grid_->item(grid_->currentRow(), 0);
    if (item)
        emit optimizerKeywordAdded(item->text());
}

bool DensityWindow::eventFilter(QObject* watched, QEvent* event) {
    // Releasing a mouse button over the grid offers the row to the optimizer.
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        grid_->currentRow() >= 0)
        gridMenu_->popup(QCursor::pos());
    // The event is never consumed here. The grid still handles the release, and the menu only
    // appears on top of it.
    return ServiceWindow::eventFilter(watched, event);
}

} // namespace quorvel
