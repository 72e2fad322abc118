#include "frmregledujeu.h"

#include "boiteaoutils.h"
#include "erreurs.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QStyle>

using namespace BoiteAOutils;

namespace {

// The file's bytes as the label shows them.
QString texteRegles(const QByteArray &octets)
{
    QString texte = QStringDecoder("windows-1252").decode(octets);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Line breaks and tabs stay; every other control character shows as U+FFFD. This
    // also covers the five bytes code page 1252 leaves undefined (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D), which decode to the control characters of the same codes.
    for (QChar &c : texte) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            c = QChar::ReplacementCharacter;
    }
    return texte;
}

} // namespace

frmRegleDuJeu::frmRegleDuJeu(QWidget *principale, const QString &fichier)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_principale(principale)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Règle du jeu"));
    setFixedSize(pixels(6675), pixels(7560));
    const QFont police = Police(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(police);
    Colorer(this, Couleur(CouleurSysteme::EclatBouton));

    QLabel *regle = Etiquette(this, QStringLiteral("lblRegleDuJeu"), rectangle(180, 0, 6435, 7095), QString(), police,
                              Bordure::Aucune);
    regle->setFixedSize(regle->size());
    Colorer(regle, Couleur(CouleurSysteme::EclatBouton), Couleur(CouleurSysteme::TexteBouton));

    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("Command1"));
    fermer->setGeometry(rectangle(2820, 7200, 1155, 315));
    fermer->setFont(police);
    fermer->setAutoDefault(true);
    connect(fermer, &QPushButton::clicked, this, &frmRegleDuJeu::Fermer);
    fermer->setFocus();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    show();
    activateWindow();
    regle->setText(QString());

    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) {
        ArreterSurErreur(ErreurFichier(ErreurFichier::Genre::FichierIntrouvable, fichier).message());
        return;
    }
    regle->setText(texteRegles(f.readAll()));
    f.close();

    if (m_principale)
        m_principale->setEnabled(false);
}

void frmRegleDuJeu::Fermer()
{
    if (m_principale)
        m_principale->setEnabled(true);
    hide();
    // Give the keyboard back to the main window, also where the desktop would not.
    if (m_principale && m_principale->isVisible())
        m_principale->activateWindow();
    deleteLater();
}

void frmRegleDuJeu::closeEvent(QCloseEvent *evenement)
{
    // Closed by the platform (Alt+F4 for instance): the main window must not stay
    // disabled. The window then goes with WA_DeleteOnClose.
    if (m_principale)
        m_principale->setEnabled(true);
    evenement->accept();
}
