// Text and picture motion (one chain node): the object's bitmap VXPFIX_Tex,
// a box of the output centred on its resting centre ("u_end_pos_x",
// "u_end_pos_y"), drawn over the node's input with an enter and an exit
// animation. The enter source defines VXPFIX_Enter and the exit source
// VXPFIX_Out, both from the primitives below; text/footer.frag puts them
// together. MOTION_EFFECT (picture motion) adds "u_opacity" and "u_out" (the
// picture's scaled size in output pixels); a text's box is its bitmap's size.
// Positions are fractions of the output, y down the picture; the bitmap's
// rows are stored top row first. "u_flip_rows" says that the phase's
// coordinates run up the picture (drawing as for earlier phases' pictures):
// the footer then turns them over, as an input read directly does.

// Where the object is drawn: moved by offset, scaled by scale and turned by
// angle (radians, clockwise) around its resting centre; faded by alpha; only
// the part of the bitmap inside reveal (left, top, right, bottom) shows.
struct VXPFIX_State {
	vec2 offset;
	vec2 scale;
	float angle;
	float alpha;
	vec4 reveal;
};

VXPFIX_State VXPFIX_Rest()
{
	return VXPFIX_State(vec2(0.0), vec2(1.0), 0.0, 1.0, vec4(0.0, 0.0, 1.0, 1.0));
}

const float VXPFIX_PI = 3.14159265358979;

float VXPFIX_BounceOut(float x)
{
	if (x < 0.36363637)
		return 7.5625 * x * x;
	if (x < 0.72727275)
		return 7.5625 * (x - 0.54545456) * (x - 0.54545456) + 0.75;
	if (x < 0.90909094)
		return 7.5625 * (x - 0.8181818) * (x - 0.8181818) + 0.9375;
	return 7.5625 * (x - 0.95454544) * (x - 0.95454544) + 0.984375;
}

// The object's box at rest in output fractions: the picture's scaled size,
// or the text bitmap's own size; none without a size.
vec2 VXPFIX_BoxExtent()
{
	vec2 res = VXPFIX_u_resolution;
	if (res.x <= 0.0 || res.y <= 0.0)
		return vec2(0.0);
#ifdef MOTION_EFFECT
	return VXPFIX_u_out / res;
#else
	return vec2(textureSize(VXPFIX_Tex, 0)) / res;
#endif
}

// The easing curves by id: 1-30 sine, quad, cubic, quart, quint, expo, circ,
// back, elastic and bounce, each in, out and in-out; anything else linear.
float VXPFIX_Ease(int id, float x)
{
	if (id < 1 || id > 30)
		return x;
	int family = (id - 1) / 3;
	int form = (id - 1) - family * 3; // 0 in, 1 out, 2 in-out
	if (family == 0) {
		if (form == 0)
			return 1.0 - cos(x * VXPFIX_PI * 0.5);
		if (form == 1)
			return sin(x * VXPFIX_PI * 0.5);
		return (1.0 - cos(VXPFIX_PI * x)) * 0.5;
	}
	if (family <= 4) {
		// Powers 2 to 5.
		float n = float(family + 1);
		if (form == 0)
			return pow(x, n);
		if (form == 1)
			return 1.0 - pow(1.0 - x, n);
		return x < 0.5 ? pow(2.0 * x, n) * 0.5 : 1.0 - pow(2.0 - 2.0 * x, n) * 0.5;
	}
	if (family == 5) {
		if (x <= 0.0)
			return 0.0;
		if (x >= 1.0)
			return 1.0;
		if (form == 0)
			return pow(2.0, 10.0 * (x - 1.0));
		if (form == 1)
			return 1.0 - pow(2.0, -10.0 * x);
		float t = 2.0 * x;
		return t < 1.0 ? pow(2.0, 10.0 * (t - 1.0)) * 0.5 : (2.0 - pow(2.0, -10.0 * (t - 1.0))) * 0.5;
	}
	if (family == 6) {
		if (form == 0)
			return 1.0 - sqrt(max(1.0 - x * x, 0.0));
		if (form == 1)
			return sqrt(max(1.0 - (x - 1.0) * (x - 1.0), 0.0));
		float t = 2.0 * x;
		return t < 1.0 ? (1.0 - sqrt(max(1.0 - t * t, 0.0))) * 0.5
		               : (sqrt(max(1.0 - (t - 2.0) * (t - 2.0), 0.0)) + 1.0) * 0.5;
	}
	if (family == 7) {
		if (form == 0)
			return x * x * (2.70158 * x - 1.70158);
		if (form == 1)
			return (x - 1.0) * (x - 1.0) * (2.70158 * (x - 1.0) + 1.70158) + 1.0;
		float t = 2.0 * x;
		return t < 1.0 ? t * t * (3.5949094 * t - 2.5949094) * 0.5
		               : ((t - 2.0) * (t - 2.0) * (3.5949094 * (t - 2.0) + 2.5949094) + 2.0) * 0.5;
	}
	if (family == 8) {
		if (x <= 0.0)
			return 0.0;
		if (x >= 1.0)
			return 1.0;
		if (form == 0)
			return -pow(2.0, 10.0 * (x - 1.0)) * sin((x - 1.075) * 2.0 * VXPFIX_PI / 0.3);
		if (form == 1)
			return pow(2.0, -10.0 * x) * sin((x - 0.075) * 2.0 * VXPFIX_PI / 0.3) + 1.0;
		float t = 2.0 * x;
		float s = sin((t - 1.1125) * 2.0 * VXPFIX_PI / 0.45);
		return t < 1.0 ? -pow(2.0, 10.0 * (t - 1.0)) * s * 0.5 : pow(2.0, -10.0 * (t - 1.0)) * s * 0.5 + 1.0;
	}
	if (form == 0)
		return 1.0 - VXPFIX_BounceOut(1.0 - x);
	if (form == 1)
		return VXPFIX_BounceOut(x);
	return x < 0.5 ? (1.0 - VXPFIX_BounceOut(1.0 - 2.0 * x)) * 0.5 : VXPFIX_BounceOut(2.0 * x - 1.0) * 0.5 + 0.5;
}

// The unit step of direction d (0 left, 1 right, 2 top, 3 bottom, 4 top left,
// 5 top right, 6 bottom left, 7 bottom right) pointing off the picture.
vec2 VXPFIX_Direction(int d)
{
	vec2 dirs[8] = vec2[8](vec2(-1.0, 0.0), vec2(1.0, 0.0), vec2(0.0, -1.0), vec2(0.0, 1.0),
	                       vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));
	return dirs[clamp(d, 0, 7)];
}

// The unit step along degrees (0 right, 90 down), for the angled flights.
vec2 VXPFIX_Along(float degrees)
{
	float r = radians(degrees);
	return vec2(cos(r), sin(r));
}

// The primitives: q is how far the object is from its resting state, 1 fully
// away, 0 at rest; each leaves the state at rest when q is 0.
void VXPFIX_Fade(float q, inout VXPFIX_State s)
{
	s.alpha *= 1.0 - q;
}

void VXPFIX_Slide(vec2 away, float q, inout VXPFIX_State s)
{
	s.offset += away * q;
}

void VXPFIX_Zoom(vec2 from, float q, inout VXPFIX_State s)
{
	s.scale *= mix(vec2(1.0), from, q);
}

void VXPFIX_Spin(float turns, float q, inout VXPFIX_State s)
{
	s.angle += turns * q;
}

void VXPFIX_Flip(bool vertical, float q, inout VXPFIX_State s)
{
	float c = cos(q * VXPFIX_PI * 0.5);
	if (vertical)
		s.scale.y *= c;
	else
		s.scale.x *= c;
}

// Hides the part of the bitmap beyond the edge d (Direction's order, sides
// only) that a wipe has not reached yet. The reveal box is in the bitmap's
// own fractions.
void VXPFIX_Wipe(int d, float q, inout VXPFIX_State s)
{
	if (d == 0)
		s.reveal.z = min(s.reveal.z, 1.0 - q);
	else if (d == 1)
		s.reveal.x = max(s.reveal.x, q);
	else if (d == 2)
		s.reveal.w = min(s.reveal.w, 1.0 - q);
	else
		s.reveal.y = max(s.reveal.y, q);
}

// Reveals from the resting centre outwards.
void VXPFIX_Iris(float q, inout VXPFIX_State s)
{
	vec2 extent = vec2(0.5 * (1.0 - q));
	s.reveal = vec4(max(s.reveal.xy, vec2(0.5) - extent), min(s.reveal.zw, vec2(0.5) + extent));
}

void VXPFIX_Wave(float q, inout VXPFIX_State s)
{
	s.offset.x += sin(q * 6.0 * VXPFIX_PI) * q * 0.05;
}

// The largest zoom of the zoom animations (at least 1).
float VXPFIX_MaxResize()
{
	return max(VXPFIX_u_maximum_resize, 1.0);
}

// The turn of the spinning animations in radians (one turn when unset).
float VXPFIX_MaxTurn()
{
	return VXPFIX_u_max_rotate_angle != 0 ? radians(float(VXPFIX_u_max_rotate_angle)) : 2.0 * VXPFIX_PI;
}

// The families that enter and exit share, by movement type: 1 fade; 2-9 slide
// (Direction's order); 10-17 zooms; 18 spin; 19 bounce; 20 and 21 wipes;
// 22 and 23 flips; 24 rise; 25 wave; 26 iris; 27-30 flights along "u_angle"
// (plain, spinning, zooming, fading) and, for picture motion, 31-34 the same
// along its own vector.
void VXPFIX_Zooms(int type, float q, inout VXPFIX_State s)
{
	float big = VXPFIX_MaxResize();
	if (type == 10)
		VXPFIX_Zoom(vec2(0.0), q, s);
	else if (type == 11)
		VXPFIX_Zoom(vec2(big), q, s);
	else if (type == 12)
		VXPFIX_Zoom(vec2(0.0, 1.0), q, s);
	else if (type == 13)
		VXPFIX_Zoom(vec2(1.0, 0.0), q, s);
	else if (type == 14) {
		VXPFIX_Zoom(vec2(0.0), q, s);
		VXPFIX_Spin(VXPFIX_MaxTurn(), q, s);
	} else if (type == 15) {
		VXPFIX_Zoom(vec2(big), q, s);
		VXPFIX_Fade(q, s);
	} else if (type == 16) {
		// Grows past its size and settles.
		VXPFIX_Zoom(vec2(0.0), q, s);
		s.scale *= 1.0 + 0.2 * sin(q * VXPFIX_PI);
	} else
		VXPFIX_Zoom(vec2(0.5), q, s);
}

void VXPFIX_Flight(int type, vec2 along, float q, inout VXPFIX_State s)
{
	VXPFIX_Slide(along * 1.5, q, s);
	int form = (type - 27) % 4;
	if (form == 1)
		VXPFIX_Spin(VXPFIX_MaxTurn(), q, s);
	else if (form == 2)
		VXPFIX_Zoom(vec2(VXPFIX_MaxResize()), q, s);
	else if (form == 3)
		VXPFIX_Fade(q, s);
}

vec2 VXPFIX_FlightVector(int type, bool leaving)
{
#ifdef MOTION_EFFECT
	if (type > 30 || leaving)
		return length(VXPFIX_u_out) > 0.0 ? normalize(VXPFIX_u_out) : VXPFIX_Along(float(VXPFIX_u_angle));
#endif
	return VXPFIX_Along(float(VXPFIX_u_angle));
}
