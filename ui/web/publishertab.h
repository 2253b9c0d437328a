#pragma once

#include <QWidget>
#include <memory>

#include "engine/util/random.h"
#include "web/blog/accountlist.h"
#include "web/blog/publishersettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace quorvel {

class AccountWizard;
class BlogPublisher;
class HttpClient;
class Settings;
class UserMessages;

// The «Публикатор WP» tab: chooses a blog account of "list.txt", lists the
// blog's categories, takes title, tags and body from the upper text, and
// publishes over XML-RPC. Requests run on the event loop — the window stays
// usable, «Стоп» ends one — and only a post id counts as published.
class PublisherTab : public QWidget {
    Q_OBJECT
  public:
    PublisherTab(const std::string& dataFolder, UserMessages& messages, QWidget* parent = nullptr);
    ~PublisherTab() override;

    // The text the «Заголовок», «Статья», «Метка» and «Весь текст в статью»
    // buttons take from.
    void setSourceText(QTextEdit* text) { source_ = text; }
    void setSettings(const PublisherSettings& settings);
    void loadSettings(const Settings& settings);

    // zagruser: fills the account chooser from the file, nothing chosen
    // ("load users").
    void zagruser();

    QComboBox* accounts() const { return accounts_; }
    QComboBox* categories() const { return categories_; }
    QLineEdit* title() const { return title_; }
    QLineEdit* tags() const { return tags_; }
    QPlainTextEdit* body() const { return body_; }
    QPushButton* publishButton() const { return publish_; }
    QPushButton* stopButton() const { return stop_; }
    AccountWizard* wizard() const { return wizard_; }
    QLabel* status() const { return status_; }
    bool busy() const;

  public slots:
    void chooseAccount(int index);
    void publish();
    void takeTitle();
    void takeBody();
    void takeTag();
    void takeWholeText();
    void clearFields();
    void insertMore();
    void createAccount();
    void editAccount();
    void deleteAccount();

  private:
    QWidget* buildFields();
    QString sourceSelection();
    void requestStarted(const QString& what);
    void requestEnded();

    std::string dataFolder_;
    UserMessages& messages_;
    Random random_;
    AccountList list_;
    std::unique_ptr<BlogAccount> current_; // the account last chosen
    HttpClient* client_;
    BlogPublisher* publisher_;
    AccountWizard* wizard_;
    QTextEdit* source_ = nullptr;
    QComboBox* accounts_;
    QComboBox* categories_;
    QLineEdit* title_;
    QLineEdit* tags_;
    QPlainTextEdit* body_;
    QPushButton* publish_;
    QPushButton* stop_;
    QLabel* status_;
};

} // namespace quorvel
