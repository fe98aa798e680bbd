/*
 * Checks the geometry of the built-in primitive meshes and the rules for filling a mesh by hand.
 * One parameterised test runs over a table of primitives, comparing bounds and then walking the
 * index list triangle by triangle to see which way each face points. The remaining tests cover
 * what Set derives when data is left out, and what it refuses.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct PrimitiveCase {
  PrimitiveMesh kind;
  glm::vec3 boundsMax;  // bounds are symmetric about the origin
  // True for solids that surround the origin, where every face has to point away from it. Flat
  // shapes pass through the origin, so that test would give zero for them.
  bool convex;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasDocumentedSizeAndFacesPointOutwards) {
  const PrimitiveCase& c = GetParam();
  auto mesh = Mesh::CreatePrimitive(c.kind);
  EXPECT_EQ(mesh->Name(), EnumName(c.kind));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->BoundsMax()[axis], c.boundsMax[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(mesh->BoundsMin()[axis], -c.boundsMax[axis], 1e-4f) << "axis " << axis;
  }
  const auto& p = mesh->Positions();
  const auto& n = mesh->Normals();
  const auto& idx = mesh->Indices();
  ASSERT_FALSE(idx.empty());
  ASSERT_EQ(idx.size() % 3, 0u);
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    glm::vec3 a = p[idx[i]], b = p[idx[i + 1]], cc = p[idx[i + 2]];
    // The order a, b, c defines the front: this cross product points out of it, and its length is
    // zero when the three corners lie on one line.
    glm::vec3 face = glm::cross(b - a, cc - a);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
    // The winding's front agrees with the vertex normals...
    EXPECT_GT(glm::dot(face, n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]]), 0.0f) << "triangle " << i / 3;
    // ...and, for solids around the origin, points away from the centre.
    if (c.convex) {
      // The sum of the corners is three times the triangle's centre, so a positive dot product
      // means the face looks away from the origin.
      EXPECT_GT(glm::dot(face, a + b + cc), 0.0f) << "triangle " << i / 3;
    }
  }
  for (const glm::vec3& normal : n) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
}

// Bounds are half extents, so the plane is 10 by 10 and the capsule 2 high. The last argument
// names each case after its primitive, and GoogleTest needs those names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(PrimitiveCase{PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f}, true},
                      PrimitiveCase{PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}, true},
                      PrimitiveCase{PrimitiveMesh::Capsule, {0.5f, 1.0f, 0.5f}, true},
                      PrimitiveCase{PrimitiveMesh::Cylinder, {0.5f, 1.0f, 0.5f}, true},
                      PrimitiveCase{PrimitiveMesh::Cone, {0.5f, 0.5f, 0.5f}, true},
                      PrimitiveCase{PrimitiveMesh::Plane, {5.0f, 0.0f, 5.0f}, false},
                      PrimitiveCase{PrimitiveMesh::Quad, {0.5f, 0.5f, 0.0f}, false}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& param) { return std::string(EnumName(param.param.kind)); });

TEST(MeshTest, FlatShapesFaceTheirDocumentedSide) {
  EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveMesh::Plane)->Normals()[0], glm::vec3(0, 1, 0));
  EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveMesh::Quad)->Normals()[0], glm::vec3(0, 0, -1));
}

TEST(MeshTest, SetComputesMissingNormalsAndBoundsAndCountsVersions) {
  Mesh mesh("Tri");
  auto version = mesh.Version();
  // Normals and UVs are left empty. The edges (0,0,1) and (1,0,0) have the cross product (0,1,0),
  // which is the normal expected at all three vertices. The UV list is filled up to the vertex
  // count.
  mesh.Set({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {}, {}, {0, 1, 2});
  EXPECT_GT(mesh.Version(), version);
  ASSERT_EQ(mesh.Normals().size(), 3u);
  for (const glm::vec3& n : mesh.Normals()) EXPECT_EQ(n, glm::vec3(0, 1, 0));
  EXPECT_EQ(mesh.Uvs().size(), 3u);
  EXPECT_EQ(mesh.BoundsMin(), glm::vec3(0, 0, 0));
  EXPECT_EQ(mesh.BoundsMax(), glm::vec3(1, 0, 1));
}

TEST(MeshTest, SetRefusesBadGeometryNamingTheMesh) {
  Mesh mesh("Broken");
  // Returns the text of the exception, or "no error" when none came, so a call that is wrongly
  // accepted fails the search below instead of ending the test.
  auto message = [&](auto&& call) {
    try {
      call();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // In turn: an index past the single vertex, two normals for one position, and two indices where
  // a triangle needs three.
  EXPECT_NE(message([&] { mesh.Set({{0, 0, 0}}, {}, {}, {0, 0, 1}); }).find("'Broken'"), std::string::npos);
  EXPECT_NE(message([&] { mesh.Set({{0, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {}, {}); }).find("normals"), std::string::npos);
  EXPECT_NE(message([&] { mesh.Set({{0, 0, 0}}, {}, {}, {0, 0}); }).find("whole triangles"), std::string::npos);
  EXPECT_TRUE(mesh.Positions().empty()) << "a refused Set leaves the mesh as it was";
}

}  // namespace
}  // namespace engine
