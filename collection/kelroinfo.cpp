#include "collection/kelroinfo.h"

#include "model/archive.h"

namespace {

std::unique_ptr<CSerialObject> createKelroInfo()
{
    return std::make_unique<CKelroInfo>();
}

} // namespace

const CClassRecord CKelroInfo::ClassRecord{"CKelroInfo", 101, createKelroInfo};

void CKelroInfo::ClearRecord()
{
    Solver.clear();
    SolvedDate = 0;
    SolvingTime = NoTime;
}

const CClassRecord &CKelroInfo::GetRuntimeClass() const
{
    return ClassRecord;
}

void CKelroInfo::Store(CArchive &ar) const
{
    ar.WriteString(Comment);
    ar.WriteString(Solver);
    ar.WriteDword(SolvedDate);
    ar.WriteDword(SolvingTime);
    ar.WriteLong(Reserved);
}

void CKelroInfo::Load(CArchive &ar)
{
    Comment = ar.ReadString();
    Solver = ar.ReadString();
    SolvedDate = ar.ReadDword();
    SolvingTime = ar.ReadDword();
    Reserved = ar.ReadLong();
}
