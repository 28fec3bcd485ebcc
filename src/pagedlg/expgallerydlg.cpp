/*
 * Runs the dialog in which the user picks where a gallery goes in an HTML page, or which existing
 * galleries to drop, and then has the page written. setUrl writes a prepared copy beside the page
 * and loads it into a web view with the page's scripts off; once loading ends, a script injected
 * in its own world returns a nested list of the page's elements, which becomes the tree. Tree and
 * page are tied by position paths: a click in the page comes back through the web channel as a
 * path, and each tree action sends an item's path to the script with an operation number. Insert,
 * Delete and Undo keep an undo list, one insertion item and the deleted gallery numbers, which
 * slotPublish hands with the tree to PageEditor. A timer drives the progress bar and enables the
 * dialog once the tree is ready.
 */
#include "expgallerydlg.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextCodec>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

#include "appinfo.h"
#include "clickreporter.h"
#include "previewpage.h"

namespace {

// One hook is shared by every dialog; while it is set, message() calls it instead of showing a
// box.
ExpGalleryDlg::MessageHook& messageHook()
{
    static ExpGalleryDlg::MessageHook hook;
    return hook;
}

// Read as UTF-8; empty when the file cannot be opened.
QString resourceText(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString jsonValue(const QJsonValue& value)
{
    // Wrapped in an array so that any value, a string too, is a complete document.
    const QByteArray doc = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Strips the array's brackets: the string a"b becomes ["a\"b"] in compact form, and mid(1,
    // size - 2) keeps "a\"b" with its quotes.
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

} // namespace

// Builds the widgets and wires the page and the channel. It leaves the dialog disabled until
// slotTimeOut ends the progress run or loading fails.
ExpGalleryDlg::ExpGalleryDlg(const PageStrings& pageStrings, QWidget* parent)
    : QDialog(parent), strings(pageStrings)
{
    // Upper-cased before it reaches the page script as startTag.
    strings.strStartTag = strings.strStartTag.toUpper();
    setWindowTitle(QStringLiteral("%1 %2").arg(AppInfo::applicationName, AppInfo::applicationVersion));

    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(3);
    treeWidget->setHeaderLabels({tr("Page structure"), tr("ID"), tr("Class")});
    treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);

    webView = new QWebEngineView(this);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setContextMenuPolicy(Qt::NoContextMenu);
    // The page is parented to the view and also kept in previewPage for setShownUrl.
    auto* page = previewPage = new PreviewPage(webView);
    // Links take no keyboard focus: Tab would otherwise walk through the page's links.
    page->settings()->setAttribute(QWebEngineSettings::LinksIncludedInFocusChain, false);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // The page's own scripts (event handler attributes and javascript: links, which blanking leaves
    // in place) never run; the dialog's script lives in a world of its own, which still may.
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    webView->setPage(page);

    reporter = new ClickReporter(this);
    // The channel belongs to the page and offers App only to the application world, where the
    // injected script runs.
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("App"), reporter);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    // Injected at document creation, into the main frame only, so the channel client and the
    // dialog's script exist before the page's content loads and are in place when loadFinished
    // calls tesraPage.build.
    QWebEngineScript script;
    script.setName(QStringLiteral("tesra-page-dialog"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n') +
                         resourceText(QStringLiteral(":/pagedlg.js")));
    page->scripts().insert(script);

    pbrProgress = new QProgressBar(this);
    pbrProgress->setObjectName(QStringLiteral("pbrProgress"));
    pbrProgress->setRange(0, 100);

    lblSelection = new QToolButton(this);
    lblSelection->setObjectName(QStringLiteral("lblSelection"));
    lblSelection->setAutoRaise(true);
    lblSelection->setFixedSize(24, 18);
    // Paints the swatch from m_selectionColor's initial value.
    setSelectionColor(m_selectionColor);
    auto* selectionLabel = new QLabel(tr("Selection color"), this);
    auto* hint =
        new QLabel(tr("Click inside the page to select where you want your gallery to appear"), this);
    hint->setWordWrap(true);

    btnInsert = new QPushButton(tr("Insert before"), this);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnDelete = new QPushButton(tr("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnUndo = new QPushButton(tr("Undo"), this);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    btnPublish = new QPushButton(tr("Publish"), this);
    btnPublish->setObjectName(QStringLiteral("btnPublish"));
    auto* btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // These start disabled; Highlight, Insert, Delete and Undo switch them on and off as the user
    // works.
    for (QPushButton* button : {btnInsert, btnDelete, btnUndo, btnPublish})
        button->setEnabled(false);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(treeWidget);
    auto* swatchRow = new QHBoxLayout;
    swatchRow->addWidget(lblSelection);
    swatchRow->addWidget(selectionLabel, 1);
    leftLayout->addLayout(swatchRow);
    for (QPushButton* button : {btnInsert, btnDelete, btnUndo})
        leftLayout->addWidget(button);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(webView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 780});

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(pbrProgress);
    bottom->addWidget(btnPublish);
    bottom->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(1000, 700);

    timer = new QTimer(this);
    // Each 10 ms tick adds 1 to the bar, so climbing from 0 to 99 takes about a second before the
    // bar waits for the tree.
    timer->setInterval(10);

    connect(webView, &QWebEngineView::loadFinished, this, &ExpGalleryDlg::slotWebLoadFinished);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &ExpGalleryDlg::slotHighlightItem);
    connect(lblSelection, &QToolButton::clicked, this, &ExpGalleryDlg::slotSelectionColor);
    connect(btnInsert, &QPushButton::clicked, this, &ExpGalleryDlg::slotInsertBefore);
    connect(btnDelete, &QPushButton::clicked, this, &ExpGalleryDlg::slotDeleteGallery);
    connect(btnUndo, &QPushButton::clicked, this, &ExpGalleryDlg::slotUndo);
    connect(btnPublish, &QPushButton::clicked, this, &ExpGalleryDlg::slotPublish);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Page clicks arrive here as position paths through the channel object.
    connect(reporter, &ClickReporter::clicked, this, &ExpGalleryDlg::getWebIndexes);
    connect(timer, &QTimer::timeout, this, &ExpGalleryDlg::slotTimeOut);

    // Stays disabled until the progress run ends or a load or file error occurs, so no action can
    // run on a tree that is not yet built.
    setEnabled(false);
}

ExpGalleryDlg::~ExpGalleryDlg()
{
    // The copy can still exist when the dialog goes before the view has finished loading it.
    removeCleanedCopy();
}

void ExpGalleryDlg::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

// icon is a QMessageBox::Icon value. Critical shows a critical box, NoIcon an about box with no
// parent, and any other value an information box.
void ExpGalleryDlg::message(int icon, const QString& title, const QString& text)
{
    if (messageHook()) {
        messageHook()(icon, title, text);
        return;
    }
    switch (icon) {
    case QMessageBox::Critical:
        QMessageBox::critical(this, title, text);
        break;
    case QMessageBox::NoIcon:
        QMessageBox::about(nullptr, title, text);
        break;
    default:
        QMessageBox::information(this, title, text);
        break;
    }
}

void ExpGalleryDlg::setSelectionColor(const QColor& color)
{
    m_selectionColor = color;
    lblSelection->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }").arg(color.name()));
}

// Calling it again does nothing, because the path is cleared.
void ExpGalleryDlg::removeCleanedCopy()
{
    if (!m_cleanedPath.isEmpty())
        QFile::remove(m_cleanedPath);
    m_cleanedPath.clear();
}

// Resets the tree and all selection and undo state for a new page, then writes the copy and starts
// loading it. Any error stops the timer, enables the dialog and shows a message.
void ExpGalleryDlg::setUrl(const QUrl& url)
{
    removeCleanedCopy();
    pageUrl = url;
    setWindowTitle(tr("Insert the gallery into %1").arg(QFileInfo(url.toLocalFile()).fileName()) +
                   QStringLiteral(" - %1 %2").arg(AppInfo::applicationName, AppInfo::applicationVersion));
    // The highest gallery number seen restarts at 0; addItems raises it.
    m_galleryNumber = QStringLiteral("0");
    undoList.clear();
    deletedGalleries.clear();
    currentItem = nullptr;
    insertionItem = nullptr;
    treeWidget->clear();
    m_treeReady = false;
    loadCounter = 0;
    pbrProgress->setValue(0);
    pbrProgress->show();
    timer->start();

    const QString path = url.toLocalFile();
    PageSource source;
    QString error;
    // On a read failure the bar stays where it is and the tree stays empty.
    if (!readPage(path, &source, &error)) {
        timer->stop();
        setEnabled(true);
        message(QMessageBox::Information, tr("Unable to open file\"%1\"").arg(path), error);
        return;
    }
    m_charset = source.charset;
    QString cleaned = source.text;
    // prepareSource changes only this in-memory text; the user's file is not written here.
    prepareSource(&cleaned);

    // The copy sits beside the page so that its pictures and styles load; a file of the user's
    // that happens to have the copy's name is left alone.
    const QString folder = QFileInfo(path).absolutePath();
    QString copy = folder + QLatin1Char('/') + strings.strTempFileName;
    // Tries name-1.html, name-2.html and so on until a name is free. E.g. with strTempFileName
    // "tmp.htm" taken, "tmp-1.html" is tried next; the suffix is always ".html".
    for (int n = 1; QFileInfo::exists(copy); ++n)
        copy =
            folder +
            QStringLiteral("/%1-%2.html").arg(QFileInfo(strings.strTempFileName).completeBaseName()).arg(n);
    QFile file(copy);
    // NewOnly fails if a file has appeared at that name since the check, so an existing file is
    // never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        timer->stop();
        setEnabled(true);
        message(QMessageBox::Information, tr("Unable to open file\"%1\"").arg(copy), file.errorString());
        return;
    }
    m_cleanedPath = copy;
    // The copy is encoded in the page's own charset when Qt knows it, else in UTF-8, and gets the
    // page's byte order mark back.
    QTextCodec* codec = QTextCodec::codecForName(m_charset.toLatin1());
    file.write(source.byteOrderMark + (codec ? codec->fromUnicode(cleaned) : cleaned.toUtf8()));
    file.close();
    previewPage->setShownUrl(QUrl::fromLocalFile(copy));
    webView->load(QUrl::fromLocalFile(copy));
}

void ExpGalleryDlg::slotWebLoadFinished(bool ok)
{
    // The view has read the copy; nothing needs it any more.
    removeCleanedCopy();
    // Counts every finished load, failed ones too.
    ++loadCounter;
    // After a failed load the tree stays empty and the bar stays where it stopped.
    if (!ok) {
        timer->stop();
        setEnabled(true);
        return;
    }
    // The strings go to the script as one JSON object literal, so quotes or backslashes in them
    // cannot break the call.
    QJsonObject cfg;
    cfg.insert(QStringLiteral("startTag"), strings.strStartTag);
    cfg.insert(QStringLiteral("prefix"), strings.strClassIDPrefix);
    cfg.insert(QStringLiteral("treeName"), strings.strTreeIDName);
    cfg.insert(QStringLiteral("disableStyle"), strings.strGalleryDisableStyle);
    cfg.insert(QStringLiteral("sample"), strings.strSampleImageTag);
    // The callback can run after the dialog is gone; the QPointer turns that case into doing
    // nothing.
    QPointer<ExpGalleryDlg> self(this);
    webView->page()->runJavaScript(QStringLiteral("tesraPage.build(%1)").arg(jsonValue(cfg)),
                                   QWebEngineScript::ApplicationWorld, [self](const QVariant& result) {
                                       if (self)
                                           self->buildTree(result);
                                   });
}

// Replaces the tree with the script's nested result and marks it ready, which lets slotTimeOut
// finish the progress run.
void ExpGalleryDlg::buildTree(const QVariant& items)
{
    treeWidget->clear();
    addItems(items, treeWidget->invisibleRootItem());
    // Top-level item 1 is the item getWebIndexes walks from, and the only one expanded.
    if (treeWidget->topLevelItemCount() > 1)
        treeWidget->topLevelItem(1)->setExpanded(true);
    m_treeReady = true;
}

// Each entry is a map with text, id, cls, gallery, disabled and children keys, children being a
// list of the same shape. Missing keys give empty text and false flags.
void ExpGalleryDlg::addItems(const QVariant& items, QTreeWidgetItem* parent)
{
    const QVariantList list = items.toList();
    for (const QVariant& entry : list) {
        const QVariantMap node = entry.toMap();
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, node.value(QStringLiteral("text")).toString());
        // The page's own names help to find a place in it; a name of unusual length is cut short.
        for (const auto& [column, key] : {std::pair{1, "id"}, std::pair{2, "cls"}}) {
            const QString name = node.value(QLatin1String(key)).toString().simplified();
            // E.g. a 200-character class list shows as its first 119 characters plus an ellipsis,
            // 120 in all.
            item->setText(column, name.size() > 120 ? name.left(119) + QChar(0x2026) : name);
        }
        if (node.value(QStringLiteral("gallery")).toBool()) {
            item->setForeground(0, Qt::red);
            // The number is the item's text after strTreeIDName; e.g. with a tree name "G" and the
            // text "G12" it is "12". Text that is not a number counts as 0.
            const QString number = galleryNumberOf(item);
            // Stored as the text of the number itself, so "07" becomes "7".
            if (number.toInt() > m_galleryNumber.toInt())
                m_galleryNumber = QString::number(number.toInt());
        }
        // Children are added first so that childCount is known for the disabled case below.
        addItems(node.value(QStringLiteral("children")), item);
        if (node.value(QStringLiteral("disabled")).toBool()) {
            // A disabled item disables its children too; a form's fields must stay selectable.
            if (item->childCount() > 0) {
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
                item->setForeground(0, treeWidget->palette().brush(QPalette::Disabled, QPalette::Text));
            } else {
                item->setDisabled(true);
            }
        }
    }
}

// Before the tree is ready, the bar gains 1 per tick up to 99 and waits there. The first tick
// after buildTree goes straight to 100, which stops the timer, hides the bar and enables the
// dialog.
void ExpGalleryDlg::slotTimeOut()
{
    if (m_treeReady && pbrProgress->value() < 99)
        pbrProgress->setValue(99);
    if (!m_treeReady && pbrProgress->value() >= 99)
        return;
    pbrProgress->setValue(pbrProgress->value() + 1);
    if (pbrProgress->value() >= 100) {
        timer->stop();
        pbrProgress->hide();
        setEnabled(true);
    }
}

// A gallery is recognised by its text starting with strTreeIDName, not by the script's gallery
// flag.
bool ExpGalleryDlg::isGalleryItem(const QTreeWidgetItem* item) const
{
    return item && item->text(0).startsWith(strings.strTreeIDName);
}

QString ExpGalleryDlg::galleryNumberOf(const QTreeWidgetItem* item) const
{
    return item->text(0).mid(strings.strTreeIDName.size());
}

// The path lists child positions, innermost first, separated by commas; they are walked from the
// last, starting at top-level item 1. E.g. "2,0" picks child 0 of item 1, then that item's child
// 2. A position that is not a number or is out of range, an empty path included, leaves no current
// item.
void ExpGalleryDlg::getWebIndexes(const QString& path)
{
    const QStringList positions = path.split(QLatin1Char(','));
    // The old highlight is removed before the lookup, so a click that matches nothing leaves the
    // page with no highlight.
    if (currentItem)
        findWebElementByTree(currentItem, RemoveHighlight);
    QTreeWidgetItem* item = treeWidget->topLevelItemCount() >= 2 ? treeWidget->topLevelItem(1) : nullptr;
    for (qsizetype i = positions.size() - 1; i >= 0 && item; --i) {
        bool ok = false;
        const int index = positions.at(i).toInt(&ok);
        item = ok && index >= 0 && index < item->childCount() ? item->child(index) : nullptr;
    }
    if (!item) {
        currentItem = nullptr;
        return;
    }
    currentItem = item;
    // Each ancestor is expanded so that the item can be seen.
    for (QTreeWidgetItem* up = item; up; up = up->parent())
        up->setExpanded(true);
    treeWidget->setCurrentItem(item);
    findWebElementByTree(item, Highlight);
}

// Acts only on a single selection, and removes the old highlight first.
void ExpGalleryDlg::slotHighlightItem()
{
    const QList<QTreeWidgetItem*> selected = treeWidget->selectedItems();
    if (selected.size() != 1)
        return;
    if (currentItem)
        findWebElementByTree(currentItem, RemoveHighlight);
    currentItem = selected.first();
    findWebElementByTree(currentItem, Highlight);
}

void ExpGalleryDlg::slotSelectionColor()
{
    // A cancelled dialog returns an invalid colour and changes nothing; a new colour repaints the
    // current highlight at once.
    const QColor color = QColorDialog::getColor(m_selectionColor, this);
    if (!color.isValid())
        return;
    setSelectionColor(color);
    if (currentItem)
        findWebElementByTree(currentItem, Highlight);
}

// Does the dialog's side of an operation, then sends the script the item's position path from the
// top level down, the operation's WebOperation value as a number, and a CSS or HTML argument. The
// script has to number operations as WebOperation does, and the path runs the opposite way from
// the one getWebIndexes receives.
void ExpGalleryDlg::findWebElementByTree(QTreeWidgetItem* item, WebOperation operation)
{
    QString argument;
    switch (operation) {
    case Highlight: {
        const bool gallery = isGalleryItem(item);
        argument = QStringLiteral("outline-color: %1; outline-style: solid; outline-width: 7px;"
                                  "background-color: %1;")
                       .arg(m_selectionColor.name());
        if (gallery)
            argument += QStringLiteral("position:relative;");
        btnDelete->setEnabled(gallery);
        // Nothing can be written before a gallery or the body's own tag; before anything else it can.
        btnInsert->setEnabled(!gallery && item->text(0) != QLatin1String("BODY"));
        break;
    }
    case ShowSample:
        // A picture cannot hold the preview; its parent does, unless that is the body, before
        // whose tag nothing can be written.
        if (item->text(0).compare(QLatin1String("img"), Qt::CaseInsensitive) == 0 && item->parent() &&
            item->parent()->text(0) != QLatin1String("BODY")) {
            item->setSelected(false);
            item = item->parent();
            currentItem = item;
            treeWidget->setCurrentItem(item);
        }
        // The sample is strSampleBodySection with every "%1" replaced by the sample image tag;
        // QString::arg is not used, so other "%" markers in it are left as they are.
        argument =
            QString(strings.strSampleBodySection).replace(QLatin1String("%1"), strings.strSampleImageTag);
        break;
    case HideGallery:
        // The number is recorded for slotPublish, and the item is greyed out so it cannot be
        // chosen again.
        deletedGalleries.append(galleryNumberOf(item));
        item->setSelected(false);
        item->setDisabled(true);
        treeWidget->clearSelection();
        btnInsert->setEnabled(false);
        btnDelete->setEnabled(false);
        break;
    case ShowGallery:
        // removeAll, so a number recorded more than once is withdrawn completely.
        deletedGalleries.removeAll(galleryNumberOf(item));
        item->setDisabled(false);
        break;
    case RemoveHighlight:
    case RemoveSample:
        break;
    }

    QJsonArray path;
    QList<int> positions;
    // Each step prepends the item's index under its parent, with top-level items indexed under the
    // invisible root. E.g. child 2 of top-level item 1 gives [1, 2].
    for (const QTreeWidgetItem* up = item; up; up = up->parent()) {
        const QTreeWidgetItem* parent = up->parent() ? up->parent() : treeWidget->invisibleRootItem();
        positions.prepend(parent->indexOfChild(const_cast<QTreeWidgetItem*>(up)));
    }
    for (int position : positions)
        path.append(position);
    // jsonValue quotes the argument, so CSS or HTML containing quotes reaches the script as a
    // single string.
    webView->page()->runJavaScript(QStringLiteral("tesraPage.apply(%1, %2, %3)")
                                       .arg(jsonValue(path))
                                       .arg(int(operation))
                                       .arg(jsonValue(argument)),
                                   QWebEngineScript::ApplicationWorld);
}

// Needs both a single selected tree item and a current item; otherwise an error box is shown.
bool ExpGalleryDlg::exactlyOneSelected()
{
    if (treeWidget->selectedItems().size() == 1 && currentItem)
        return true;
    message(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Select tree node"));
    return false;
}

// There is only one insertion point: earlier insert entries leave the undo list and the old sample
// is removed before the new one is shown. Delete entries stay.
void ExpGalleryDlg::slotInsertBefore()
{
    if (!exactlyOneSelected())
        return;
    for (qsizetype i = undoList.size() - 1; i >= 0; --i) {
        if (undoList.at(i).kind == 1)
            undoList.removeAt(i);
    }
    if (insertionItem)
        findWebElementByTree(insertionItem, RemoveSample);
    // The highlight is taken off and put back around ShowSample, which may move currentItem from a
    // picture to its parent, so the highlight ends on the element holding the sample.
    findWebElementByTree(currentItem, RemoveHighlight);
    findWebElementByTree(currentItem, ShowSample);
    findWebElementByTree(currentItem, Highlight);
    // Recorded after the sample has settled on its element (a picture's parent), so Undo finds it.
    insertionItem = currentItem;
    // kind 1 marks an insertion, 0 a deletion.
    undoList.append({1, insertionItem});
    btnUndo->setEnabled(true);
    btnPublish->setEnabled(true);
}

void ExpGalleryDlg::slotDeleteGallery()
{
    if (!exactlyOneSelected())
        return;
    // Recorded before HideGallery changes the item, so Undo can show that gallery again.
    undoList.append({0, currentItem});
    findWebElementByTree(currentItem, RemoveHighlight);
    findWebElementByTree(currentItem, HideGallery);
    btnUndo->setEnabled(true);
    btnPublish->setEnabled(true);
}

// Takes back the newest action. An insertion is removed only while it is still the live insertion
// point; a deletion shows the gallery again and withdraws its number. With nothing left, Undo and
// Publish are disabled.
void ExpGalleryDlg::slotUndo()
{
    if (undoList.isEmpty())
        return;
    const SUndoInfo last = undoList.takeLast();
    if (last.kind == 1) {
        if (last.item == insertionItem) {
            findWebElementByTree(insertionItem, RemoveSample);
            insertionItem = nullptr;
        }
    } else {
        findWebElementByTree(last.item, ShowGallery);
    }
    if (undoList.isEmpty()) {
        btnUndo->setEnabled(false);
        btnPublish->setEnabled(false);
    }
}

// Copies the tree's text and shape into PageNode values for PageEditor, flagging only the node
// whose item is insertionItem; none is flagged when it is null.
PageNode ExpGalleryDlg::pageTree(const QTreeWidgetItem* item) const
{
    PageNode node;
    node.text = item->text(0);
    node.insertionPoint = item == insertionItem;
    for (int i = 0; i < item->childCount(); ++i)
        node.children.push_back(pageTree(item->child(i)));
    return node;
}

// A page address that is not local gives an empty path; then nothing is written and the dialog
// just closes with its result.
void ExpGalleryDlg::slotPublish()
{
    const QString path = pageUrl.toLocalFile();
    if (!path.isEmpty()) {
        PageEditor editor(strings);
        // With an insertion, the editor keeps deleted files and the deleted numbers go back to the
        // caller as pending deletions; with deletions only, that list is empty.
        editor.setKeepDeletedFiles(insertionItem != nullptr);
        QString number;
        if (!editor.publish(path, m_charset, pageTree(treeWidget->invisibleRootItem()), m_galleryNumber,
                            deletedGalleries, &number)) {
            // PlaceNotFound shows an about box with no parent, WriteError a critical box, and any
            // other error an information box; the dialog stays open.
            int icon = QMessageBox::Information;
            if (editor.error() == PageEditor::PlaceNotFound)
                icon = QMessageBox::NoIcon;
            else if (editor.error() == PageEditor::WriteError)
                icon = QMessageBox::Critical;
            message(icon, editor.errorTitle(), editor.errorString());
            return;
        }
        // number is the editor's number for the new gallery; it replaces the running maximum only
        // when a gallery was inserted.
        if (insertionItem)
            m_galleryNumber = number;
        m_backupPath = editor.backupPath();
        m_pendingDeletions = insertionItem ? deletedGalleries : QStringList();
    }
    // editHtml maps Inserted to 1 and OnlyDeleted to 2.
    done(insertionItem ? Inserted : OnlyDeleted);
}

// Returns 1 after an insertion, with galleryNumber, charset and the optional outputs filled; 2
// when only deletions were published; 0 when the dialog was closed any other way. For 0 and 2 the
// outputs are left untouched.
int editHtml(QWidget* parent, const QString& path, const QString& strTempFileName,
             const QString& strClassIDPrefix, const QString& strTreeIDName, const QString& strStartTag,
             const QString& strCodeHeadSection, const QString& strCodeBodySection,
             const QString& strSampleBodySection, const QString& strGalleryDisableStyle,
             const QString& strHeadReplacedStrings, const QString& strDeleteGalDirs,
             const QString& strDeleteGalFiles, const QString& strSampleImageTag,
             const QString& strHTMLCommment, QString& galleryNumber, QString& charset, QString* backupPath,
             QStringList* pendingDeletions)
{
    PageStrings strings;
    strings.strTempFileName = strTempFileName;
    strings.strClassIDPrefix = strClassIDPrefix;
    strings.strTreeIDName = strTreeIDName;
    strings.strStartTag = strStartTag.toUpper();
    strings.strCodeHeadSection = strCodeHeadSection;
    strings.strCodeBodySection = strCodeBodySection;
    strings.strSampleBodySection = strSampleBodySection;
    strings.strGalleryDisableStyle = strGalleryDisableStyle;
    strings.strHeadReplacedStrings = strHeadReplacedStrings;
    strings.strDeleteGalDirs = strDeleteGalDirs;
    strings.strDeleteGalFiles = strDeleteGalFiles;
    strings.strSampleImageTag = strSampleImageTag;
    strings.strHTMLCommment = strHTMLCommment;

    int result = 0;
    {
        ExpGalleryDlg dialog(strings, parent);
        dialog.setUrl(QUrl::fromLocalFile(path));
        // exec() blocks until Publish or Close ends the dialog.
        const int code = dialog.exec();
        if (code == ExpGalleryDlg::Inserted) {
            galleryNumber = dialog.galleryNumber();
            charset = dialog.pageCharset();
            if (backupPath)
                *backupPath = dialog.backupPath();
            if (pendingDeletions)
                *pendingDeletions = dialog.pendingDeletions();
            result = 1;
        } else if (code == ExpGalleryDlg::OnlyDeleted) {
            result = 2;
        }
    }
    // The dialog has removed its cleaned copy by now, whichever way it ended.
    return result;
}

// Calls getHtmlStrings before reading pageStrings(), passes every string field to editHtml and
// gathers its result and outputs in one PageInsertion.
PageInsertion insertIntoPage(QWidget* parent, const QString& path)
{
    getHtmlStrings();
    const PageStrings& s = pageStrings();
    PageInsertion insertion;
    insertion.result =
        editHtml(parent, path, s.strTempFileName, s.strClassIDPrefix, s.strTreeIDName, s.strStartTag,
                 s.strCodeHeadSection, s.strCodeBodySection, s.strSampleBodySection, s.strGalleryDisableStyle,
                 s.strHeadReplacedStrings, s.strDeleteGalDirs, s.strDeleteGalFiles, s.strSampleImageTag,
                 s.strHTMLCommment, insertion.galleryNumber, insertion.charset, &insertion.backupPath,
                 &insertion.pendingDeletions);
    return insertion;
}
