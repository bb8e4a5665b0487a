// The three controls that open the publisher's pages. Each address is the row's fixed
// prefix, then the product code, then the version text as the hidden field holds it now.

#include "ShellOpen.h"
#include "SiteHost.h"
#include "Unit1.h"
#include "ui_Unit1.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString siteAddress(const QString &pathAndQuery)
{
    return u"http://"_s + QString::fromLatin1(SiteHost) + pathAndQuery;
}

} // namespace

void TForm1::Button2Click()
{
    shell::openAddress(siteAddress(u"/?qq="_s) + SoftID + ui->Edit_SoftVer->text());
}

void TForm1::Label1Click()
{
    shell::openAddress(
        siteAddress(u"/Links/Go.asp?ID=MTE&qq="_s) + SoftID + ui->Edit_SoftVer->text());
}

void TForm1::Label3Click()
{
    shell::openAddress(
        siteAddress(u"/Links/Go.asp?ID=MTI&qq="_s) + SoftID + ui->Edit_SoftVer->text());
}
