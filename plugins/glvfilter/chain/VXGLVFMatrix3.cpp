/*
 * Builds, multiplies, inverts and scales 3 × 3 matrices of doubles. Elements are reached through
 * At by row and column, so the loops don't depend on the storage order; Scale treats all nine
 * values alike and walks the array directly.
 */
#include "VXGLVFMatrix3.h"

#include <cmath>

#include "VXLog.h"

CVXGLVFMatrix3 CVXGLVFMatrix3::FromRows(const std::array<double, 9>& rows)
{
    CVXGLVFMatrix3 matrix;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix.At(row, column) = rows[row * 3 + column];
    return matrix;
}

CVXGLVFMatrix3 CVXGLVFMatrix3::Identity()
{
    return FromRows({1, 0, 0, 0, 1, 0, 0, 0, 1});
}

CVXGLVFMatrix3 CVXGLVFMatrix3::Inverse() const
{
    // Cofactor of (row, column), with the cyclic index trick giving the sign.
    const auto cofactor = [this](int row, int column) {
        // Wrapping the indices orders each minor so that its sign is already right: for (0, 1) the
        // rows are 1, 2 and the columns 2, 0, giving At(1, 2) * At(2, 0) - At(1, 0) * At(2, 2),
        // the negated minor.
        const int r0 = (row + 1) % 3, r1 = (row + 2) % 3;
        const int c0 = (column + 1) % 3, c1 = (column + 2) % 3;
        return At(r0, c0) * At(r1, c1) - At(r0, c1) * At(r1, c0);
    };
    const double determinant =
        At(0, 0) * cofactor(0, 0) + At(0, 1) * cofactor(0, 1) + At(0, 2) * cofactor(0, 2);
    CVXGLVFMatrix3 inverse;
    // Infinite or NaN entries usually end here too, through a determinant that isn't finite.
    if (determinant == 0.0 || !std::isfinite(determinant)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFMatrix3::Inverse: singular matrix");
        return inverse;
    }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            inverse.At(row, column) = cofactor(column, row) / determinant; // adjugate
    return inverse;
}

CVXGLVFMatrix3 CVXGLVFMatrix3::operator*(const CVXGLVFMatrix3& right) const
{
    CVXGLVFMatrix3 product;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += At(row, k) * right.At(k, column);
            // Written to a separate matrix, so right may be this same object.
            product.At(row, column) = sum;
        }
    return product;
}

void CVXGLVFMatrix3::ScaleColumn(int column, double factor)
{
    for (int row = 0; row < 3; ++row)
        At(row, column) *= factor;
}

void CVXGLVFMatrix3::Scale(double factor)
{
    for (double& value : m_values)
        value *= factor;
}
