#include "collection/kelro.h"

#include "model/archive.h"

namespace {

std::unique_ptr<CSerialObject> createKelro()
{
    return std::make_unique<CKelro>();
}

} // namespace

const CClassRecord CKelro::ClassRecord{"CKelro", 100, createKelro};

CKelro::CKelro() = default;

CKelro::CKelro(std::unique_ptr<CKelroInfo> info, std::unique_ptr<CKelroMap> map)
    : Info(std::move(info))
    , Map(std::move(map))
{}

CKelro::~CKelro() = default;

std::unique_ptr<CKelro> CKelro::Create(std::unique_ptr<CKelroMap> map)
{
    if (!map) {
        map = std::make_unique<CKelroMap>();
    }
    return std::make_unique<CKelro>(std::make_unique<CKelroInfo>(), std::move(map));
}

const CClassRecord &CKelro::GetRuntimeClass() const
{
    return ClassRecord;
}

// A file always holds a record and a board per entry; an entry missing one is written with a
// blank one so that the file stays readable.
void CKelro::Store(CArchive &ar) const
{
    if (Info) {
        ar.WriteObject(*Info);
    } else {
        ar.WriteObject(CKelroInfo());
    }
    if (Map) {
        ar.WriteObject(*Map);
    } else {
        ar.WriteObject(CKelroMap());
    }
}

void CKelro::Load(CArchive &ar)
{
    Info = ar.ReadObject<CKelroInfo>();
    Map = ar.ReadObject<CKelroMap>();
}
