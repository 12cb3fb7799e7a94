/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Most builders write through
 * operator()(row, col), while inverse, determinant and the row and column accessors index the
 * column-major array directly, so a change of layout has to reach both. Builders start either from
 * identity or from the all-zero default and fill in the entries that differ. LookAt rests on TRS
 * and TRS on Rotate; lossyScale and rotation go the other way, reading the upper 3x3 columns back
 * into a scale and an orientation.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

Vector3 Column3(const Matrix4x4& matrix, int col) {
    return {matrix.m[col * 4], matrix.m[col * 4 + 1], matrix.m[col * 4 + 2]};
}

// Scalar triple product: the signed volume spanned by the three columns. It is negative when the
// matrix mirrors space.
float Determinant3(Vector3 a, Vector3 b, Vector3 c) { return Vector3::Dot(a, Vector3::Cross(b, c)); }

}  // namespace

// Gives the same matrix as Translate * Rotate * Scale without two full products: scaling before
// rotating just multiplies each rotation column by its own scale factor. The bottom row relies on
// the zero default, so only its last entry is set.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Matrix4x4 r = Rotate(rotation);
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        result(row, 0) = r(row, 0) * scale.x;
        result(row, 1) = r(row, 1) * scale.y;
        result(row, 2) = r(row, 2) * scale.z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    result(3, 3) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result = identity();
    result(0, 3) = offset.x;
    result(1, 3) = offset.y;
    result(2, 3) = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The formulas below hold only for a unit quaternion; one of length 2 would make every product
    // four times too large.
    q = q.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = identity();
    // A 90 degree turn about y has y = w = 0.7071, so yy and wy are 0.5. Then (0, 0) is 0, (0, 2)
    // is 1 and (2, 0) is -1, which carries +z onto +x.
    result(0, 0) = 1.0f - 2.0f * (yy + zz);
    result(0, 1) = 2.0f * (xy - wz);
    result(0, 2) = 2.0f * (xz + wy);
    result(1, 0) = 2.0f * (xy + wz);
    result(1, 1) = 1.0f - 2.0f * (xx + zz);
    result(1, 2) = 2.0f * (yz - wx);
    result(2, 0) = 2.0f * (xz - wy);
    result(2, 1) = 2.0f * (yz + wx);
    result(2, 2) = 1.0f - 2.0f * (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result(0, 0) = scale.x;
    result(1, 1) = scale.y;
    result(2, 2) = scale.z;
    result(3, 3) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical field of view: 90 degrees gives 1, and a narrower angle gives
    // a larger value and so a larger image. aspect must not be 0, and zNear and zFar must differ.
    const float f = 1.0f / std::tan(fovYDegrees * Maths::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 result;
    result(0, 0) = f / aspect;
    result(1, 1) = f;
    // With near 1 and far 3 these two entries are 2 and -3. A point at z = 1 gives -1 / 1 = -1,
    // and one at z = 3 gives 3 / 3 = 1.
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view-space z into w, so the later divide by w shrinks distant points. Entry (3, 3)
    // has to stay 0 for this.
    result(3, 2) = 1.0f;
    return result;
}

// Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and right 10
// the scale is 0.2 and the offset -1, so x = 0 maps to -1 and x = 10 to 1. Opposite bounds must
// differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity();
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When from equals to, the direction is zero and LookRotation returns identity, leaving a
    // plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return Vector3{r.x, r.y, r.z} / r.w;
}

// Treats w as 1, which adds the translation column. The bottom row is not read, so the result
// matches MultiplyPoint only when that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the translation column, as for a direction with w = 0. The result is not normalized,
// so scale changes its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double: float loses several digits on badly scaled transforms.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    double inv[16];
    // inv receives the adjugate, the transposed cofactors, in the same column-major order as a.
    // Dividing it by the determinant gives the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
        a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
        a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
        a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
        a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
        a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
        a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
        a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
        a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
        a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
        a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
        a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
        a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
        a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
        a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
        a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
        a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix gives the determinant, reusing cofactors
    // already computed. Scale(2, 4, 1) has inv[0] = 4 and det = 8, so the first entry becomes 0.5.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The zero test is exact, so a nearly singular matrix still gets an inverse, with very large
    // entries. Products of four finite floats fit in a double, so a non-finite determinant means
    // the input held an infinity or NaN.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) result(row, col) = (*this)(col, row);
    return result;
}

float Matrix4x4::determinant() const {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    // Expansion along the first column using 2x2 minors of the lower rows.
    const double s0 = a[0] * a[5] - a[4] * a[1];
    // The s values are 2x2 minors of rows 0 and 1, and the c values are minors of rows 2 and 3.
    // Each s is paired with the c built from the other two columns: s1 uses columns 0 and 2, c4
    // uses columns 1 and 3.
    const double s1 = a[0] * a[9] - a[8] * a[1];
    const double s2 = a[0] * a[13] - a[12] * a[1];
    const double s3 = a[4] * a[9] - a[8] * a[5];
    const double s4 = a[4] * a[13] - a[12] * a[5];
    const double s5 = a[8] * a[13] - a[12] * a[9];
    const double c5 = a[10] * a[15] - a[14] * a[11];
    const double c4 = a[6] * a[15] - a[14] * a[7];
    const double c3 = a[6] * a[11] - a[10] * a[7];
    const double c2 = a[2] * a[15] - a[14] * a[3];
    const double c1 = a[2] * a[11] - a[10] * a[3];
    const double c0 = a[2] * a[7] - a[6] * a[3];
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

// Exact comparison, so a product that is off by rounding does not count as identity.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector4 Matrix4x4::GetColumn(int index) const {
    // Reads clamp a bad index while writes ignore it: GetColumn(7) returns column 3, but
    // SetColumn(7, ...) changes nothing. The row accessors follow the same rule.
    index = Maths::Clamp(index, 0, 3);
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (index < 0 || index > 3) return;
    m[index * 4] = column.x;
    m[index * 4 + 1] = column.y;
    m[index * 4 + 2] = column.z;
    m[index * 4 + 3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    index = Maths::Clamp(index, 0, 3);
    // Elements of one row lie four floats apart in column-major storage.
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (index < 0 || index > 3) return;
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = Column3(*this, 0), c1 = Column3(*this, 1), c2 = Column3(*this, 2);
    Vector3 scale{c0.magnitude(), c1.magnitude(), c2.magnitude()};
    // Column lengths lose the sign, and the determinant shows only that an odd number of axes is
    // flipped, not which. The flip is reported on x, so Scale(1, -1, 1) reads back as (-1, 1, 1).
    if (Determinant3(c0, c1, c2) < 0.0f) scale.x = -scale.x;
    return scale;
}

Quaternion Matrix4x4::rotation() const {
    Vector3 c0 = Column3(*this, 0), c1 = Column3(*this, 1), c2 = Column3(*this, 2);
    if (Determinant3(c0, c1, c2) < 0.0f) c0 = -c0;
    // Gram-Schmidt from the forward axis, so that LookAt-style matrices come back exactly.
    const Vector3 f = c2.normalized();
    // Removes the part of the y column that lies along f, so u is perpendicular to f even if the
    // matrix is sheared.
    Vector3 u = (c1 - f * Vector3::Dot(c1, f)).normalized();
    // A collapsed z or y axis, or two parallel ones, leaves no basis to build from.
    if (f.sqrMagnitude() == 0.0f || u.sqrMagnitude() == 0.0f) return Quaternion::identity();
    // Deriving x from the other two axes keeps the basis free of mirroring, as FromBasis needs.
    const Vector3 r = Vector3::Cross(u, f);
    return Quaternion::FromBasis(r, u, f);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            // Row of a times column of b, so in a * b the transform b acts on a vector first.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            result(row, col) = sum;
        }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
