#include "frmscore.h"

#include "boiteaoutils.h"
#include "erreurs.h"
#include "tableauhonneur.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace BoiteAOutils;

ZoneImage::ZoneImage(QWidget *parent) : QFrame(parent) {}

void ZoneImage::Effacer()
{
    m_image = QPixmap(contentsRect().size() * devicePixelRatioF());
    m_image.setDevicePixelRatio(devicePixelRatioF());
    m_image.fill(palette().color(backgroundRole()));
    m_position = QPoint(0, 0);
    m_impressions.clear();
    update();
}

void ZoneImage::Imprimer(const QString &texte)
{
    const QFontMetrics mesures(font());
    QPainter p(&m_image);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(m_position.x(), m_position.y() + mesures.ascent(), texte);
    m_impressions.append({texte, m_position});
    m_position.rx() += mesures.horizontalAdvance(texte);
    update();
}

int ZoneImage::LargeurZone() const { return 14 * QFontMetrics(font()).averageCharWidth(); }

void ZoneImage::ZoneSuivante()
{
    const int zone = LargeurZone();
    m_position.setX((m_position.x() / zone + 1) * zone);
}

void ZoneImage::ImprimerScore(std::optional<double> score)
{
    if (score)
        Imprimer(TableauHonneur::FormeSignee(*score) + u' ');
}

void ZoneImage::FinDeLigne() { m_position = QPoint(0, m_position.y() + QFontMetrics(font()).height()); }

void ZoneImage::paintEvent(QPaintEvent *evenement)
{
    QFrame::paintEvent(evenement);
    QPainter p(this);
    p.drawPixmap(contentsRect().topLeft(), m_image);
}

frmScore::frmScore(QWidget *principale, const QString &fichier)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_principale(principale)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tableau d'honneur."));
    setFixedSize(pixels(2940), pixels(4065));
    const QFont police = Police(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(police);
    Colorer(this, Couleur(CouleurSysteme::FaceBouton));

    auto *zone = new ZoneImage(this);
    zone->setObjectName(QStringLiteral("picScore"));
    zone->setGeometry(rectangle(120, 120, 2715, 3435));
    zone->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    zone->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75));
    zone->setFocusPolicy(Qt::StrongFocus);
    Colorer(zone, Couleur(CouleurSysteme::FondInfoBulle), QColor(0, 64, 0));

    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("Command1"));
    fermer->setGeometry(rectangle(1020, 3660, 1035, 315));
    fermer->setFont(police);
    fermer->setAutoDefault(true);
    connect(fermer, &QPushButton::clicked, this, &frmScore::Fermer);
    QWidget::setTabOrder(zone, fermer);
    zone->setFocus();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    show();
    activateWindow();
    if (m_principale)
        m_principale->setEnabled(false);
    zone->Effacer();

    TableauHonneur::Table table;
    try {
        table = TableauHonneur(fichier).Charger();
    } catch (const ErreurFichier &e) {
        ArreterSurErreur(e.message());
        return;
    }

    for (const QString &ligne : {QStringLiteral(" Tableau d'honneur."), QStringLiteral("------------------------------"),
                                 QStringLiteral("                  ")}) {
        zone->Imprimer(ligne);
        zone->FinDeLigne();
    }
    for (const EntreeHonneur &entree : table) {
        zone->Imprimer(QStringLiteral(" "));
        zone->Imprimer(entree.nom);
        zone->ZoneSuivante();
        zone->ImprimerScore(entree.score);
        zone->FinDeLigne();
    }
    for (int i = 0; i < 2; ++i) {
        zone->Imprimer(QStringLiteral(" "));
        zone->FinDeLigne();
    }
}

void frmScore::Fermer()
{
    if (m_principale)
        m_principale->setEnabled(true);
    hide();
    // Give the keyboard back to the main window, also where the desktop would not.
    if (m_principale && m_principale->isVisible())
        m_principale->activateWindow();
    deleteLater();
}

void frmScore::closeEvent(QCloseEvent *evenement)
{
    // Closed by the platform (Alt+F4 for instance): the main window must not stay
    // disabled. The window then goes with WA_DeleteOnClose.
    if (m_principale)
        m_principale->setEnabled(true);
    evenement->accept();
}
