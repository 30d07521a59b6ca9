VARYING vec2 fromEye;
VARYING vec3 onScreen;

void MAIN() {
    fromEye = VERTEX.xz * 2500.0;
    vec4 position = vec4(fromEye.x, waterHeight, fromEye.y, 1.0);
    POSITION = VIEWPROJECTION_MATRIX * position;
    onScreen = (toReflection * position).xyw;
}
