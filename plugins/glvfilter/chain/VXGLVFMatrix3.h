// CVXGLVFMatrix3: a 3 × 3 double matrix stored column by column, the layout
// the "mat3" uniform tables upload. Used by the colour-space and YCbCr
// conversions. A plain value owned by its holder; any thread.
#pragma once

#include <array>

#include "VXDefs.h"

class VX_API CVXGLVFMatrix3 {
public:
    CVXGLVFMatrix3() = default;
    // Rows as written on paper; stored transposed into column order.
    static CVXGLVFMatrix3 FromRows(const std::array<double, 9>& rows);
    static CVXGLVFMatrix3 Identity();

    double& At(int row, int column) { return m_values[column * 3 + row]; }
    double At(int row, int column) const { return m_values[column * 3 + row]; }

    // Cofactors divided by the determinant; a singular matrix answers zeros.
    CVXGLVFMatrix3 Inverse() const;
    CVXGLVFMatrix3 operator*(const CVXGLVFMatrix3& right) const;
    void ScaleColumn(int column, double factor);
    void Scale(double factor);

    // Nine doubles, column by column.
    const double* Data() const { return m_values.data(); }
    double* Data() { return m_values.data(); }

private:
    std::array<double, 9> m_values{};
};
