/*
 * Checks the class records that the DYNAMIC and DYNCREATE macros attach to a class: CShape's
 * record serves type tests only, while CCircle's can also make an object.
 */
#include <gtest/gtest.h>

#include "framework/afxcmd.h"

namespace {

class CShape : public CCmdTarget {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CCmdTarget)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int m_radius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

}  // namespace

TEST(RuntimeClass, RecordsNameSizeSchemaAndBase)
{
    CRuntimeClass* pClass = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ(pClass->m_lpszClassName, "CCircle");
    EXPECT_EQ(pClass->m_nObjectSize, (int)sizeof(CCircle));
    EXPECT_EQ(pClass->m_wSchema, 0xFFFF);
    EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(pClass));
}

TEST(RuntimeClass, CreatesOnlyDynamicallyCreatableClasses)
{
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    CObject* pObject = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CShape)));
    // The 7 comes from the member initialiser, so CreateObject has run the constructor and not
    // just set memory aside. The caller owns the object and deletes it.
    EXPECT_EQ(static_cast<CCircle*>(pObject)->m_radius, 7);
    delete pObject;
}
